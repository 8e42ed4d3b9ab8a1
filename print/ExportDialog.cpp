/*
 * Describes the export dialog as a template registered under the name "EXPORT", which the
 * constructor then asks for by the same name. The control numbers 101 to 103 tie the template to
 * the control objects, and the caller's record is the transfer buffer for their values.
 */
#include "print/ExportDialog.h"

#include "dialogs/DefaultEdit.h"
#include "platform/windows/Controls.h"

#include <QCoreApplication>

namespace {

TDialogTemplate ExportTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Export"),
      {{GroupBox(104, QT_TRANSLATE_NOOP("Dialog", "Pictures"),
                 {{RadioButton(101, QT_TRANSLATE_NOOP("Dialog", "One picture per &label"))},
                  {RadioButton(102, QT_TRANSLATE_NOOP("Dialog", "One picture per &sheet"))}})},
       {LText(QT_TRANSLATE_NOOP("Dialog", "&Resolution of PNG pictures (dots per inch):")), Edit(103)},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Export")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration ExportRegistration("EXPORT", ExportTemplate);

}  // namespace

TExportDialog::TExportDialog(QWidget* parent, TExportRecord* record)
    : TCentredDialog(parent, QStringLiteral("EXPORT")) {
  // The controls are made in the order of the record's fields: PerLabel, PerSheet, Dpi. Keep both
  // in step.
  new TRadioButton(this, 101);
  new TRadioButton(this, 102);
  new TDefaultEdit(this, 103, int(sizeof record->Dpi), "300", 36, 2400);
  SetTransferBuffer(record);
}
