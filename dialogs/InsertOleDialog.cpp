/*
 * Lets the user pick a document kind from a list and returns its MIME type through the caller's
 * string. Set-up fills the list box from the class list, and Ok looks the selected text up in that
 * same class list, so the text shown serves as the key. The caller's string must live as long as
 * the dialog.
 */
#include "dialogs/InsertOleDialog.h"

#include "platform/desktop/DesktopApps.h"
#include "platform/windows/ListControls.h"

namespace {

constexpr int ListId = 101;

TDialogTemplate InsertOleTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Insert OLE Object"),
                         {{LText(QT_TRANSLATE_NOOP("Dialog", "Object Type"))},
                          {ListBox(ListId, Sorted | Notify).Chars(40)},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration InsertOleRegistration("INSERTOLE", InsertOleTemplate);

}  // namespace

TInsertOleDialog::TInsertOleDialog(QWidget* parent, const QString& templateName, QString* className)
    : TCentredDialog(parent, templateName), List(new TListBox(this, ListId)), ClassName(className) {
  // Cleared at once, so that a cancelled dialog leaves an empty string and not an old class.
  if (ClassName) ClassName->clear();
}

TInsertOleDialog::~TInsertOleDialog() = default;

void TInsertOleDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  Classes = std::make_unique<TOleClassList>(TDesktopApps().DocumentKinds());
  for (int i = 0; i < Classes->Count(); ++i) List->AddString(Classes->Text(i));
}

void TInsertOleDialog::Ok() {
  // Classes is null until SetupWindow has run.
  if (List->GetSelIndex() < 0 || !Classes) return;
  // Found by text, not by index: the list box sorts its entries, so its positions need not match
  // those of Classes.
  const TDocumentKind* kind = Classes->Find(List->GetSelString());
  if (!kind) return;
  if (ClassName) *ClassName = kind->MimeType;
  CloseDialog(IDOK);
}

void TInsertOleDialog::OnCommand(int id, int notifyCode) {
  if (id == ListId && notifyCode == LBN_DBLCLK) return Ok();
  TCentredDialog::OnCommand(id, notifyCode);
}
