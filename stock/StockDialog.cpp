/*
 * Lets the user search the stock catalogue, see a sheet and take it over as a label type. Each
 * change of the search text or a filter goes through OnCommand to Refilter, which fills the list
 * from the catalogue and ends in ShowChoice for the details, the drawing and the OK button. Shown
 * holds the catalogue's choice index for each list row and has to match the list whenever Current
 * is called. Ok adds the type to the label definitions unless one of that name exists, and stores
 * how it feeds and its paper.
 */
#include "stock/StockDialog.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Edit.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/ListControls.h"
#include "stock/LabelTypes.h"
#include "stock/MeasurementText.h"
#include "stock/SheetView.h"
#include "stock/StockCatalogue.h"
#include "stock/StockConversion.h"
#include "stock/StockSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {

TDialogTemplate MakeTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Label Stock Catalogue"),
                         {{LText(QT_TRANSLATE_NOOP("Dialog", "&Search:")), Edit(StockId::Search).Spanning(3)},
                          {LText(QT_TRANSLATE_NOOP("Dialog", "&Paper size:")), ComboBox(StockId::Paper),
                           LText(QT_TRANSLATE_NOOP("Dialog", "Ca&tegory:")), ComboBox(StockId::Category)},
                          {ListBox(StockId::List, Notify).Spanning(2).Chars(56),
                           GroupBox(StockId::Sheet, QT_TRANSLATE_NOOP("Dialog", "Sheet"), {}).Spanning(2)},
                          {LText(QString(), StockId::Details).Spanning(4)},
                          {LText(QString(), StockId::Status).Spanning(4)},
                          {PushButton(StockId::Open, QT_TRANSLATE_NOOP("Dialog", "Open &File...")),
                           DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "&OK")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "&Cancel"))}}};
}

// The name ties the template to the dialog: the constructor of TStockDialog passes the same
// "LABCAT".
const TDialogTemplateRegistration Registration("LABCAT", MakeTemplate);

constexpr int SearchLength = 80;
constexpr int ShownProblems = 3;

// Up and down in the search box move through the list, so that typing and choosing go together.
class TListKeys : public QObject {
public:
  TListKeys(QWidget* list, QObject* parent) : QObject(parent), List(list) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown) return false;
    // The focus stays in the search box while the list handles the key; returning true keeps the
    // edit box from acting on it too.
    QCoreApplication::sendEvent(List, event);
    return true;
  }

private:
  QWidget* List;
};

QString Measure(double value, bool metric) { return MeasurementText(value) + (metric ? " mm" : " in"); }

QString Description(const TLabelType& t) {
  // The unit is given once, after the height, and serves the width as well.
  return QString("%1 × %2 labels of %3 × %4; top margin %5, left margin %6; gaps %7 across and %8 down.")
      .arg(t.LabelsAcross)
      .arg(t.LabelsDown)
      .arg(MeasurementText(t.LabelWidth), Measure(t.LabelHeight, t.Metric), Measure(t.TopMargin, t.Metric),
           Measure(t.LeftMargin, t.Metric), Measure(t.HorizontalGap, t.Metric), Measure(t.VerticalGap, t.Metric));
}

}  // namespace

TStockDialog::TStockDialog(QWidget* parent) : TCentredDialog(parent, "LABCAT") {
  SearchEdit = new TEdit(this, StockId::Search, SearchLength);
  PaperCombo = new TComboBox(this, StockId::Paper, 80);
  CategoryCombo = new TComboBox(this, StockId::Category, 80);
  List = new TListBox(this, StockId::List);
  Details = new TStatic(this, StockId::Details, 0);
  Status = new TStatic(this, StockId::Status, 0);
  if (auto* box = qobject_cast<QGroupBox*>(GetDlgItem(StockId::Sheet))) {
    SheetView = new TSheetView(box);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) grid->addWidget(SheetView, 0, 0);
  }
}

void TStockDialog::SetupWindow() {
  QListWidget* list = ListWidget();
  list->setUniformItemSizes(true);
  list->setMinimumHeight(list->fontMetrics().height() * 20);
  SearchEdit->Widget()->installEventFilter(new TListKeys(list, this));
  for (TStatic* text : {Details, Status}) {
    static_cast<QLabel*>(text->Widget())->setWordWrap(true);
    text->Widget()->setMinimumHeight(text->Widget()->fontMetrics().height() * 3);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);  // the first opening reads the whole database
  // Until this is set, OnCommand passes notifications straight to the base class, so nothing
  // filters without a catalogue. FillFilters must follow before Refilter, which looks up the ids
  // of the selected filters.
  Catalogue = &StockCatalogue();
  QApplication::restoreOverrideCursor();
  FillFilters();
  Refilter();
  ShowStatus();
  TCentredDialog::SetupWindow();
  SearchEdit->SetFocus();
}

void TStockDialog::OnCommand(int id, int notifyCode) {
  // Filling shuts out the notifications that the dialog's own changes to its controls may cause,
  // when the lists behind them are only half built.
  if (!Filling && Catalogue) {
    if (id == StockId::Search && notifyCode == EN_CHANGE) return Refilter();
    if ((id == StockId::Paper || id == StockId::Category) && notifyCode == CBN_SELCHANGE) return Refilter();
    if (id == StockId::List && notifyCode == LBN_SELCHANGE) return ShowChoice();
    // A double click on a stock that cannot be used does nothing, since Ok checks for a problem
    // itself.
    if (id == StockId::List && notifyCode == LBN_DBLCLK) return Ok();
    if (id == StockId::Open && notifyCode == BN_CLICKED) return OpenTemplateFile();
  }
  TCentredDialog::OnCommand(id, notifyCode);
}

void TStockDialog::FillFilters() {
  Filling = true;
  // The empty id in front belongs to the "All" entry, so a combo box index is also the index of
  // its id, and Find takes the empty id as no restriction.
  PaperIds = QStringList{QString()} + Catalogue->PaperIds();
  CategoryIds = QStringList{QString()} + Catalogue->CategoryIds();
  PaperCombo->ClearList();
  PaperCombo->AddString("All paper sizes");
  for (int i = 1; i < PaperIds.size(); ++i) PaperCombo->AddString(Catalogue->PaperName(PaperIds[i]));
  CategoryCombo->ClearList();
  CategoryCombo->AddString("All categories");
  for (int i = 1; i < CategoryIds.size(); ++i) CategoryCombo->AddString(Catalogue->CategoryName(CategoryIds[i]));
  PaperCombo->SetSelIndex(0);
  CategoryCombo->SetSelIndex(0);
  Filling = false;
}

QListWidget* TStockDialog::ListWidget() const { return static_cast<QListWidget*>(List->Widget()); }

// The pointer leads into the catalogue's own list and is stale once the catalogue has been loaded
// again.
const TStockChoice* TStockDialog::Current() const {
  const int row = List->GetSelIndex();
  return row >= 0 && row < int(Shown.size()) ? &Catalogue->Choices()[Shown[row]] : nullptr;
}

void TStockDialog::Refilter() {
  const TStockChoice* before = Current();
  // The choice is remembered by its place in the catalogue, as its row may change, and before
  // Shown is replaced, because Current reads Shown. If choice 41 was selected and the new rows are
  // 7, 41 and 90, row 1 is selected; if 41 is gone, row 0; if nothing matches, none.
  const int keep = before ? int(before - Catalogue->Choices().data()) : -1;
  // No selection (-1) counts as the "All" entry.
  const int paper = std::max(0, PaperCombo->GetSelIndex()), category = std::max(0, CategoryCombo->GetSelIndex());
  Shown = Catalogue->Find(SearchEdit->GetText(), PaperIds.value(paper), CategoryIds.value(category));
  QListWidget* list = ListWidget();
  {
    // Shown is already the new list while the widget still has the old rows, so selection signals
    // from clearing and filling would be matched with the wrong choices. ShowChoice is called once
    // at the end instead.
    const QSignalBlocker quiet(list);
    list->clear();
    const QColor grey = list->palette().color(QPalette::Disabled, QPalette::Text);
    for (const int i : Shown) {
      const TStockChoice& c = Catalogue->Choices()[i];
      // Giving the list as parent also appends the item, which keeps the rows in the order of
      // Shown.
      auto* item = new QListWidgetItem(c.Name, list);
      if (c.Problem.isEmpty()) continue;
      item->setForeground(grey);
      item->setToolTip(c.Problem);
    }
  }
  const auto kept = std::find(Shown.begin(), Shown.end(), keep);
  List->SetSelIndex(Shown.empty() ? -1 : kept == Shown.end() ? 0 : int(kept - Shown.begin()));
  ShowChoice();
}

void TStockDialog::ShowChoice() {
  const TStockChoice* c = Current();
  EnableDlgItem(IDOK, c && c->Problem.isEmpty());
  if (SheetView)
    SheetView->SetSheet(c ? &Catalogue->EntryOf(*c) : nullptr, c ? c->Layout : 0, c && c->Problem.isEmpty());
  if (!c)
    return Details->SetText(Shown.empty() ? QCoreApplication::translate("Message", "No stock matches.") : QString());
  if (!c->Problem.isEmpty())
    return Details->SetText(QCoreApplication::translate("Message", "This stock cannot be used: ") + c->Problem);
  const TStockConversion conversion = ConvertStock(Catalogue->EntryOf(*c), c->Layout, c->Turned);
  // Type can be used unchecked: the choice's empty problem came from ConvertStock with these same
  // arguments, and without a problem it returns a type.
  QString text = Description(*conversion.Type) + ' ' + conversion.Type->Notes;
  if (FindLabelType(conversion.Name)) text += " Already among your label definitions.";
  Details->SetText(text);
}

void TStockDialog::ShowStatus() {
  QStringList lines{
      QString("%1 label sheets from %2 template files.").arg(Catalogue->Entries().size()).arg(Catalogue->FileCount())};
  if (Catalogue->Entries().empty())
    lines << QCoreApplication::translate(
        "Message", "No label template database was found: install the package glabels-data, or open a template file.");
  const QStringList& problems = Catalogue->Problems();
  // With five files skipped, three are named and the next line says "... and 2 more files
  // skipped."
  lines << problems.mid(0, ShownProblems);
  if (problems.size() > ShownProblems)
    lines << QString("... and %1 more files skipped.").arg(problems.size() - ShownProblems);
  Status->SetText(lines.join('\n'));
}

void TStockDialog::Ok() {
  const TStockChoice* c = Current();
  if (!c || !c->Problem.isEmpty() || !CanClose()) return;
  TStockConversion conversion = ConvertStock(Catalogue->EntryOf(*c), c->Layout, c->Turned);
  if (!conversion.Type) return;
  // The stock may be there already, perhaps with the user's own corrections: that one is kept.
  TLabelType* chosen = FindLabelType(conversion.Name);
  // A type that was already defined needs no saving and counts as saved, so a missing paper can
  // still be stored for it below.
  bool saved = true;
  if (!chosen) {
    // A full table keeps the dialog open: the user may still pick a stock already defined.
    chosen = AddLabelType(std::move(conversion.Type), this);
    if (!chosen) return;
    // Only Type was moved out of the conversion; its name and feed are still there to use. The
    // feed is set only for a newly added type, so an existing one keeps its own.
    SetStockFeed(conversion.Name, conversion.Feed);
    saved = SaveLabelTypes(ProgramFiles().DefFileName);
  }
  Result = chosen;
  // The sheet's paper, unless the user chose one for it already.
  const TStockEntry& entry = Catalogue->EntryOf(*c);
  // The paper is stored under the type's name, so it is left out when the type itself could not be
  // saved. The dialog closes with the chosen type either way.
  if (saved && !StockSettings().Find(conversion.Name).Paper)
    SaveStockPaper(conversion.Name,
                   TStockPaper::FromCatalogue(entry.PaperId, QSizeF(entry.PaperWidth, entry.PaperHeight)));
  CloseDialog(IDOK);
}

void TStockDialog::OpenTemplateFile() {
  QString name;
  if (!FileDialog(this, TFileDialogMode::Open, name, QT_TRANSLATE_NOOP("Dialog", "Label templates"), "*.template;*.xml",
                  "template", QT_TRANSLATE_NOOP("Dialog", "Open Template File")))
    return;
  QString problem;
  // On failure the catalogue has not been reloaded, so the list and the drawing remain valid and
  // the dialog carries on as before.
  if (!Catalogue->AddFile(name, problem)) {
    MessageBox(this,
               QCoreApplication::translate("Message", "Cannot read the template file %1:\n%2")
                   .arg(QDir::toNativeSeparators(name), problem),
               "Error", MB_ICONHAND | MB_OK);
    return;
  }
  Shown.clear();  // they were rows of the catalogue as it was
  FillFilters();
  // Clearing the search text would otherwise start a Refilter of its own through EN_CHANGE. The
  // search and the filters are reset so that they cannot hide the new sheets.
  Filling = true;
  SearchEdit->Clear();
  Filling = false;
  // AddFile rebuilt the entries, so the sheet view still points to an old one; the ShowChoice at
  // the end of Refilter gives it a current one. SelectFirstOf needs the new rows too.
  Refilter();
  SelectFirstOf(QFileInfo(name).absoluteFilePath());
  ShowStatus();
}

// Expects an absolute path, as the entries' paths are made absolute for the comparison. Without a
// match the row that Refilter selected stays.
void TStockDialog::SelectFirstOf(const QString& file) {
  for (int row = 0; row < int(Shown.size()); ++row)
    if (QFileInfo(Catalogue->EntryOf(Catalogue->Choices()[Shown[row]]).File).absoluteFilePath() == file) {
      List->SetSelIndex(row);
      ListWidget()->scrollToItem(ListWidget()->item(row));
      return ShowChoice();
    }
}

// Returns null unless the dialog was closed through Ok, which sets the result before it closes
// with IDOK.
TLabelType* RunStockCatalogue(QWidget* parent) {
  TStockDialog dialog(parent);
  return dialog.ExecDialog() == IDOK ? dialog.Chosen() : nullptr;
}
