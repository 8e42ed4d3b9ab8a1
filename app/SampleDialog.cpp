/*
 * Shows the sample labels in a list and remembers the row picked. The template is registered under
 * a name, the constructor asks for it by that name, SetupWindow() fills the list and Ok() stores
 * the choice before closing.
 */
#include "app/SampleDialog.h"

#include "app/SampleLabels.h"
#include "platform/windows/ListControls.h"

#include <QWidget>

namespace {

constexpr int ListId = 101;

TDialogTemplate SampleTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "New from Sample"),
                         {{LText(QT_TRANSLATE_NOOP("Dialog", "&Sample labels:"))},
                          {ListBox(ListId).Chars(48)},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "&Create")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration SampleRegistration("SAMPLES", SampleTemplate);

}  // namespace

TSampleDialog::TSampleDialog(QWidget* parent) : TCentredDialog(parent, QStringLiteral("SAMPLES")) {
  List = new TListBox(this, ListId);
}

void TSampleDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  // Rows are added in the order of SampleLabels(), so that a row number serves as an index into
  // it.
  for (const TSampleLabel& sample : SampleLabels()) List->AddString(sample.Name);
  List->SetSelIndex(0);
  if (QWidget* list = GetDlgItem(ListId)) list->setAccessibleName("Sample labels");
}

void TSampleDialog::Ok() {
  Choice = List->GetSelIndex();
  // With no row selected the dialog stays open.
  if (Choice >= 0) CloseDialog(IDOK);
}
