/*
 * Fills the paper box, turns a stored paper into the box's text and reads such text back. Listing,
 * showing and reading share the same names, so an entry picked from the list comes back as the
 * paper it was made from.
 */
#include "stock/PaperChoice.h"

#include "platform/windows/ListControls.h"

const char* const SmallestPaperChoice = "Smallest that holds the labels";

void FillPaperChoices(TComboBox& combo) {
  combo.ClearList();
  combo.AddString(SmallestPaperChoice);
  for (TPaperKind kind : TStockPaper::Standard) combo.AddString(TStockPaper{kind, {}}.Name());
  combo.AddString(TStockPaper{}.Name());
}

QString PaperChoiceText(const std::optional<TStockPaper>& paper) {
  return paper ? paper->Name() : QString::fromLatin1(SmallestPaperChoice);
}

bool PaperFromChoice(const QString& text, std::optional<TStockPaper>& paper) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.compare(QLatin1String(SmallestPaperChoice), Qt::CaseInsensitive) == 0) {
    paper.reset();
    return true;
  }
  // Names are tried before sizes; when Parse fails as well, paper keeps what it held.
  std::vector<TStockPaper> named{TStockPaper{}};
  for (TPaperKind kind : TStockPaper::Standard) named.push_back(TStockPaper{kind, {}});
  for (const TStockPaper& p : named)
    if (t.compare(p.Name(), Qt::CaseInsensitive) == 0) {
      paper = p;
      return true;
    }
  TStockPaper parsed;
  if (!TStockPaper::Parse(t, parsed)) return false;
  paper = parsed;
  return true;
}
