#include "print/ExportDialog.h"

#include "dialogs/DefaultEdit.h"
#include "platform/windows/Controls.h"

namespace {

TDialogTemplate ExportTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      "Export",
      {{GroupBox(104, "Pictures",
                 {{RadioButton(101, "One picture per &label")}, {RadioButton(102, "One picture per &sheet")}})},
       {LText("&Resolution of PNG pictures (dots per inch):"), Edit(103)},
       {DefPushButton(IDOK, "Export"), PushButton(IDCANCEL, "Cancel")}}};
}

const TDialogTemplateRegistration ExportRegistration("EXPORT", ExportTemplate);

}  // namespace

TExportDialog::TExportDialog(QWidget* parent, TExportRecord* record)
    : TCentredDialog(parent, QStringLiteral("EXPORT")) {
  new TRadioButton(this, 101);
  new TRadioButton(this, 102);
  new TDefaultEdit(this, 103, int(sizeof record->Dpi), "300", 36, 2400);
  SetTransferBuffer(record);
}
