/*
 * Fills a list box with the fields of an import file's first record and writes the number of the
 * chosen one into the caller's record. SetupWindow reads the file and preselects the record's
 * current number; Ok stores the new one. List positions count from 0 and field numbers from 1, so
 * the two differ by one in both directions.
 */
#include "objects/FieldSelectDialog.h"

#include <QCoreApplication>

#include "import/ImportFile.h"
#include "objects/ImportDialog.h"
#include "platform/windows/ListControls.h"

namespace {

constexpr int ListId = 101;
// The old list read each field into a buffer of 256 bytes.
constexpr int ShownLength = 255;

TDialogTemplate FieldSelectTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Import File Field Selection"),
                         {{LText(QT_TRANSLATE_NOOP("Dialog", "First Record Field Contents"))},
                          {ListBox(ListId, Notify).Chars(40)},
                          {LText(QT_TRANSLATE_NOOP("Dialog", "Select the field you want."))},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Select")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration FieldSelectRegistration("FIELDSELECT", FieldSelectTemplate);

}  // namespace

TFieldSelectDialog::TFieldSelectDialog(QWidget* parent, const QString& templateName, TImportTransfer* record,
                                       const QString& fileName)
    : TCentredDialog(parent, templateName), List(new TListBox(this, ListId)), Record(record), FileName(fileName) {}

void TFieldSelectDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  QString message;
  const std::optional<QStringList> fields = FirstRecordFields(ImportSourceOf(*Record, FileName), &message);
  if (!fields) {
    // The reader says why an ASCII file failed; a table says nothing of itself.
    MessageBox(this, message.isEmpty() ? QCoreApplication::translate("Message", "Not a valid DBASE file.") : message,
               QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONEXCLAMATION);
    // The dialog stays open with an empty list. Ok does nothing without a selection, so the record
    // keeps its number.
    return;
  }
  // Fields past the last number a field can have are not offered.
  for (const QString& field : fields->mid(0, ImportFieldMax)) List->AddString(field.left(ShownLength));
  // Text that is no number comes back as 0 and selects nothing; number 3 selects index 2.
  const int number = ImportFieldNumber(*Record);
  if (number > 0) List->SetSelIndex(number - 1);
}

void TFieldSelectDialog::Ok() {
  const int index = List->GetSelIndex();
  // Without a selection neither the record nor the dialog changes.
  if (index < 0) return;
  SetImportFieldNumber(*Record, index + 1);
  CloseDialog(IDOK);
}

void TFieldSelectDialog::OnCommand(int id, int notifyCode) {
  // A double click on a field does the same as Select.
  if (id == ListId && notifyCode == LBN_DBLCLK) return Ok();
  TCentredDialog::OnCommand(id, notifyCode);
}
