/*
 * Keeps an import field's number and optional heading name, and runs the dialog that sets the
 * number together with the label's shared import settings. The name has no entry of its own in the
 * record: StoredText appends it to the text behind a zero, and the loading constructor splits it
 * off again. Printing passes both name and number to the print context.
 */
#include "objects/ImportObject.h"

#include "import/ImportSettings.h"
#include "objects/ImportDialog.h"
#include "objects/ObjectHost.h"
#include "stream/Stream.h"

#include <algorithm>

TImportObject::TImportObject(TObjectHost* host) : TTextObject(host) {
  Description = "Import Object";
  MenuId = ImportMenuId;
  Text = "Import Field";
}

TImportObject::TImportObject(TStream& s) : TTextObject(s) {
  TStreamLevel level(s, "TImportObject");
  s.ReadInt("version");
  FieldNumber = s.ReadInt("FieldNumber");
  // A text of "Import Field 2", a zero and "City" becomes Text "Import Field 2" and FieldName
  // "City". Without a zero the text stays whole and FieldName empty.
  const qsizetype zero = Text.indexOf(QChar(0));
  if (zero >= 0) {
    FieldName = Text.mid(zero + 1);
    Text.truncate(zero);
  }
  MenuId = ImportMenuId;
}

void TImportObject::Store(TStream& s) {
  TTextObject::Store(s);
  // The version comes before the number, in the order the loading constructor reads them.
  s.WriteInt(0);
  s.WriteInt(FieldNumber);
}

bool TImportObject::Command(int id) {
  if (id != cmChangeText) return TTextObject::Command(id);
  DefineImport();
  return true;
}

QString TImportObject::PrintedText(const TPrintContext& context) const {
  return context.FieldNamed(FieldName, FieldNumber);
}

QString TImportObject::StoredText() const { return FieldName.isEmpty() ? Text : Text + QChar(0) + FieldName; }

void TImportObject::DefineImport() {
  if (!Host) return;
  // A new field starts at the first field, which the dialog takes as it stands.
  TImportTransfer record = ImportTransfer(Host->ImportSettings(), std::max(1, int(FieldNumber)));
  // The object can go while the dialog is open, so its members are touched afterwards only if the
  // token still lives.
  const std::weak_ptr<void> alive = LifeToken();
  TImportDialog dialog(OwnerWidget(), "DEFIMPORT", &record, Host->ImportSettings().FileName);
  const int result = dialog.ExecDialog();
  if (alive.expired()) return;
  DialogResult = IDOK;
  if (result == IDOK) {
    TakeImportTransfer(record, dialog.FileName(), Host->ImportSettings());
    FieldNumber = int16_t(ImportFieldNumber(record));
  } else if (FieldNumber == 0) {
    DialogResult = int16_t(result);
    CloseRequest();
  }
  Text = QStringLiteral("Import Field %1").arg(FieldNumber);
  Command(cmSizeFrameToText);
  if (!alive.expired()) Refresh();
}
