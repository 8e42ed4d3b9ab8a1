/*
 * Edits an import field's number and the label's import settings in a private copy of the caller's
 * record. ImportTransfer packs the settings into the fixed-size record, the dialog's boxes
 * exchange their contents with Work, and Ok copies Work back, after which TakeImportTransfer can
 * unpack it. A full path may be longer than the record's name field, so the whole name travels
 * beside the record as a QString, in through the constructor and out through FileName().
 */
#include "objects/ImportDialog.h"

#include <QCoreApplication>

#include "dialogs/BeepRangeValidator.h"
#include "import/FileReader.h"
#include "import/ImportSettings.h"
#include "objects/FieldSelectDialog.h"
#include "platform/windows/Edit.h"
#include "platform/windows/FileDialog.h"
#include "stream/Cp1252.h"

#include <cstring>

namespace {

enum : int {
  FileNameId = 101,
  ClearId = 102,
  BrowseId = 103,
  FieldId = 104,
  SeparatorId = 105,
  QuoteId = 106,
  IgnoreFirstId = 107,
  AsciiId = 110,
  DbaseId = 111,
  PointAndShootId = 112,
};

TDialogTemplate ImportTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Import Field Definition"),
      {{LText(QT_TRANSLATE_NOOP("Dialog", "Import File Name (Leave blank to specify at print time)")).Spanning(4)},
       {Edit(FileNameId).Chars(40).Spanning(2), PushButton(ClearId, QT_TRANSLATE_NOOP("Dialog", "Clear")),
        PushButton(BrowseId, QT_TRANSLATE_NOOP("Dialog", "Browse"))},
       {LText(QT_TRANSLATE_NOOP("Dialog", "Field (1-999)")), Edit(FieldId).Chars(5),
        PushButton(PointAndShootId, QT_TRANSLATE_NOOP("Dialog", "Point&&Shoot"))},
       {GroupBox(108, QT_TRANSLATE_NOOP("Dialog", "ASCII Import Options"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "Separator")), Edit(SeparatorId).Chars(3)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "\"Quotes\"")), Edit(QuoteId).Chars(3)},
                  {CheckBox(IgnoreFirstId, QT_TRANSLATE_NOOP("Dialog", "Ignore first record")).Spanning(2)}})
            .Spanning(2),
        GroupBox(109, QT_TRANSLATE_NOOP("Dialog", "Import File Type"),
                 {{RadioButton(AsciiId, QT_TRANSLATE_NOOP("Dialog", "ASCII"))},
                  {RadioButton(DbaseId, QT_TRANSLATE_NOOP("Dialog", "DBASE"))}})
            .Spanning(2)},
       {PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel")),
        DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok"))}}};
}

const TDialogTemplateRegistration ImportRegistration("DEFIMPORT", ImportTemplate);

}  // namespace

TImportTransfer ImportTransfer(const TImportSettings& settings, int fieldNumber) {
  TImportTransfer record;
  SetFieldText(record.FileName, settings.FileName);
  SetImportFieldNumber(record, fieldNumber);
  SetFieldText(record.Separator, settings.Separator);
  SetFieldText(record.Quote, settings.Quote);
  record.IgnoreFirstRecord = settings.IgnoreFirstRecord;
  record.Ascii = settings.Ascii;
  record.Dbase = settings.Dbase;
  return record;
}

void TakeImportTransfer(const TImportTransfer& record, const QString& fileName, TImportSettings& settings) {
  if (!fileName.isEmpty()) settings.FileName = StorableImportName(fileName);
  settings.Separator = FieldText(record.Separator);
  settings.Quote = FieldText(record.Quote);
  settings.IgnoreFirstRecord = record.IgnoreFirstRecord;
  settings.Ascii = record.Ascii;
  settings.Dbase = record.Dbase;
}

int ImportFieldNumber(const TImportTransfer& record) {
  bool ok = false;
  // Blanks around the digits do no harm: " 12 " gives 12. Empty text or letters fail the
  // conversion and give 0.
  const int number = FieldText(record.Field).trimmed().toInt(&ok);
  return ok ? number : 0;
}

// The four bytes of Field hold three digits and the closing zero, which is why 999 is the largest
// number that fits.
void SetImportFieldNumber(TImportTransfer& record, int number) { SetFieldText(record.Field, QString::number(number)); }

TImportSource ImportSourceOf(const TImportTransfer& record, const QString& fileName) {
  // Ascii alone decides how the file is read; Dbase is not consulted.
  return TImportSource{fileName, FieldText(record.Separator), FieldText(record.Quote), record.Ascii == 1};
}

TImportDialog::TImportDialog(QWidget* parent, const QString& templateName, TImportTransfer* record,
                             const QString& fileName)
    : TCentredDialog(parent, templateName), Caller(record), Work(*record), FullName(fileName) {
  // The controls are created in the order of the record's fields, and the transfer buffer is
  // handed over below as a bare address, so a new control and its field need the same place in
  // both. Each edit gets its field's size with the closing zero counted: 128 for a name of up to
  // 127 characters.
  new TEdit(this, FileNameId, int(sizeof Work.FileName));
  (new TEdit(this, FieldId, int(sizeof Work.Field)))
      ->SetValidator(std::make_unique<TBeepRangeValidator>(ImportFieldMin, ImportFieldMax));
  new TEdit(this, SeparatorId, int(sizeof Work.Separator));
  new TEdit(this, QuoteId, int(sizeof Work.Quote));
  new TCheckBox(this, IgnoreFirstId);
  new TRadioButton(this, AsciiId);
  new TRadioButton(this, DbaseId);
  SetTransferBuffer(&Work);
}

void TImportDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  // The full name replaces the box's text only if the record's name is that same name cut to 127
  // characters. FullName is converted to stored text and back before the comparison, so that
  // characters the stored form cannot hold do not spoil the match. If the record names another
  // file, the box is left alone.
  if (!FullName.isEmpty() &&
      FieldText(Work.FileName) == FromStoredText(ToStoredText(FullName, int(sizeof Work.FileName) - 1)))
    SetDlgItemText(FileNameId, FullName);
}

void TImportDialog::Ok() {
  // A refusal keeps the dialog open and the caller's record unchanged.
  if (!CanClose()) return;
  TransferData(TTransferDirection::Get);
  // Taken from the box and not from Work, whose name field may have cut it.
  ChosenName = GetDlgItemText(FileNameId);
  *Caller = Work;
  CloseDialog(IDOK);
}

void TImportDialog::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED) {
    switch (id) {
      case ClearId: return SetDlgItemText(FileNameId, QString());
      case BrowseId: return Browse();
      case PointAndShootId: return PointAndShoot();
      default: break;
    }
  }
  TCentredDialog::OnCommand(id, notifyCode);
}

void TImportDialog::Browse() {
  // The variable goes in as the pattern and comes out as the chosen file; if the dialog is
  // cancelled, the box keeps its text.
  QString name = QStringLiteral("*.*");
  if (FileDialog(this, TFileDialogMode::Open, name, QT_TRANSLATE_NOOP("Dialog", "All Files(*.*)"), "*.*", QString(),
                 QT_TRANSLATE_NOOP("Dialog", "Define Import File")))
    SetDlgItemText(FileNameId, name);
}

// The fields are listed from the file the box names now, read as the boxes say.
void TImportDialog::PointAndShoot() {
  // Work must take the boxes' contents first, because the list dialog reads the separator, quote
  // and file type from it.
  TransferData(TTransferDirection::Get);
  const QString name = GetDlgItemText(FileNameId);
  if (name.isEmpty() || !ImportSourceReachable(name)) {
    MessageBox(this, QCoreApplication::translate("Message", "Cannot locate import file %1").arg(name),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
    return;
  }
  // The number is written to Work, not to the caller's record, so cancelling this dialog later
  // still drops it.
  if (TFieldSelectDialog(this, "FIELDSELECT", &Work, name).ExecDialog() != IDOK) return;
  // Shows the new number, but refills the name box from the record as well, so the whole name has
  // to be put back afterwards.
  TransferData(TTransferDirection::Set);
  SetDlgItemText(FileNameId, name);  // whole, as the record may hold it cut
}
