/*
 * Asks for the values of the common input fields in a dialog with nine fixed rows, hiding those
 * without a name. One list serves both ways: ShowRows reads the names from Buffer, SetupWindow
 * then empties it, and Ok fills it with the typed values. Only the first Shown rows take part.
 */
#include "print/CommonInputDialog.h"

#include "platform/windows/Edit.h"

#include <QCoreApplication>

namespace {

constexpr int CaptionId = 200;
constexpr int EditId = 300;
constexpr int NumberId = 400;

TDialogTemplate CommonTemplate() {
  using namespace Ctl;
  std::vector<TTemplateRow> rows = InputRows();
  rows.push_back({DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "&Ok")),
                  PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "&Cancel"))});
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Common Input Fields (Appears on all Printed Labels)"),
                         std::move(rows)};
}

const TDialogTemplateRegistration CommonRegistration("COMMONI", CommonTemplate);

}  // namespace

// The constructor attaches its controls to these ids, so a template used with this class needs the
// same numbering: row 3 has number 403, caption 203 and edit 303.
std::vector<TTemplateRow> InputRows() {
  using namespace Ctl;
  std::vector<TTemplateRow> rows;
  for (int n = 1; n <= TCommonInputDialog::Rows; ++n)
    rows.push_back({LText(QStringLiteral("%1:").arg(n), NumberId + n),
                    RText(QCoreApplication::translate("Dialog", "Field %1 Label").arg(n), CaptionId + n),
                    Edit(EditId + n).Chars(40)});
  return rows;
}

TCommonInputDialog::TCommonInputDialog(QWidget* parent, const QString& templateName, QStringList& buffer)
    : TCentredDialog(parent, templateName), Buffer(buffer) {
  for (int n = 1; n <= Rows; ++n) Captions[n - 1] = new TStatic(this, CaptionId + n, CaptionLength);
  for (int n = 1; n <= Rows; ++n) Edits[n - 1] = new TEdit(this, EditId + n, ValueLength);
}

void TCommonInputDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  ShowRows();
  // The list now receives the values: after Cancel it stays empty.
  Buffer.clear();
  // Sized only after the unused rows are hidden, then centred at the final size.
  adjustSize();
  Centre();
}

// A name too long for the caption is shown cut, whole in its tip.
void TCommonInputDialog::ShowRows() {
  Shown = 0;
  for (int n = 1; n <= Rows; ++n) {
    // Shown equals n - 1 only while every earlier row had a name. For "Name", "", "City" it stays
    // 1 after the first row, so row 3 is hidden too.
    const bool named = Shown == n - 1 && n <= Buffer.size() && !Buffer[n - 1].isEmpty();
    if (named) {
      const QString& name = Buffer[n - 1];
      Captions[n - 1]->SetText(name.left(CaptionLength - 1));
      if (name.size() >= CaptionLength) Captions[n - 1]->Widget()->setToolTip(name);
      Shown = n;
      continue;
    }
    for (int id : {CaptionId + n, EditId + n, NumberId + n}) ShowDlgItem(id, false);
  }
}

void TCommonInputDialog::Ok() {
  if (!CanClose()) return;
  Buffer.clear();
  // An empty edit still adds an empty string, so values keep the positions of their names.
  for (int n = 0; n < Shown; ++n) Buffer << Edits[n]->GetText().left(ValueLength - 1);
  CloseDialog(IDOK);
}

int ExecCommonInputDialog(QWidget* parent, QStringList& buffer) {
  return TCommonInputDialog(parent, QStringLiteral("COMMONI"), buffer).ExecDialog();
}
