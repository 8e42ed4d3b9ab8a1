/*
 * Runs one of the four label type dialogs, after checking for those that need a definition that
 * the collection is not empty. SelectLabelType passes its input and its result through the global
 * CurrentLabelType, which the dialog reads during setup and sets when a choice is accepted.
 */
#include "stock/LabDialogs.h"

#include "platform/windows/MessageBox.h"
#include "stock/LabDefDialog.h"
#include "stock/LabDelDialog.h"
#include "stock/LabModDialog.h"
#include "stock/LabSelDialog.h"
#include "stock/LabelTypes.h"

#include <memory>

namespace {

std::unique_ptr<TDialog> MakeDialog(QWidget* parent, TLabelTypeDialogKind kind) {
  switch (kind) {
    case TLabelTypeDialogKind::Define: return std::make_unique<TLabDefDialog>(parent);
    case TLabelTypeDialogKind::Modify: return std::make_unique<TLabModDialog>(parent);
    case TLabelTypeDialogKind::Delete: return std::make_unique<TLabDelDialog>(parent);
    case TLabelTypeDialogKind::Select: return std::make_unique<TLabSelDialog>(parent);
  }
  // Reached only with a value outside the enumeration; RunLabelTypeDialog turns the null into
  // IDCANCEL.
  return nullptr;
}

}  // namespace

bool RequireLabelTypes(QWidget* owner) {
  if (LabelTypeCount() > 0) return true;
  MessageBox(owner,
             QT_TRANSLATE_NOOP("Message", "No label type is defined yet. Use Labels, Add Label Definition to add one."),
             QT_TRANSLATE_NOOP("Message", "Tagwright"), MB_ICONINFORMATION | MB_OK);
  return false;
}

int RunLabelTypeDialog(QWidget* parent, TLabelTypeDialogKind kind) {
  // An empty list would leave nothing to choose and nothing to show.
  if (kind != TLabelTypeDialogKind::Define && !RequireLabelTypes(parent)) return IDCANCEL;
  std::unique_ptr<TDialog> dialog = MakeDialog(parent, kind);
  return dialog ? dialog->ExecDialog() : IDCANCEL;
}

bool SelectLabelType(QWidget* window, TLabelType* current) {
  CurrentLabelType = current;
  if (RunLabelTypeDialog(window, TLabelTypeDialogKind::Select) == IDOK) return true;
  // Setup puts the first type into CurrentLabelType when current is null, so Cancel has to undo
  // that too.
  CurrentLabelType = current;
  return false;
}
