/*
 * Describes the "UNIQUEI" dialog and runs it for one label. The template is registered under that
 * name, and ExecUniqueInputDialog passes the same name to the dialog, whose two number texts are
 * tied to the template by their ids and filled in SetupWindow.
 */
#include "print/UniqueInputDialog.h"

namespace {

// Used both in the template and by the TStatic members; the two places must agree.
constexpr int LabelNumberId = 777;
constexpr int PageNumberId = 888;

TDialogTemplate UniqueTemplate() {
  using namespace Ctl;
  std::vector<TTemplateRow> rows{{LText(QT_TRANSLATE_NOOP("Dialog", "Fields for Label Number")).Spanning(2),
                                  LText(QT_TRANSLATE_NOOP("Dialog", ""), LabelNumberId)},
                                 {LText(QT_TRANSLATE_NOOP("Dialog", "Page Number")).Spanning(2),
                                  LText(QT_TRANSLATE_NOOP("Dialog", ""), PageNumberId)}};
  // The input rows go between the two number rows and the buttons, so the order of these steps is
  // the order on screen.
  for (TTemplateRow& row : InputRows()) rows.push_back(std::move(row));
  rows.push_back({DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "&Ok")),
                  PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "&Cancel"))});
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Unique Input Fields (Applies to one printed label only)"),
                         std::move(rows)};
}

// Constructed with the program's other static objects, before main runs.
const TDialogTemplateRegistration UniqueRegistration("UNIQUEI", UniqueTemplate);

}  // namespace

TUniqueInputDialog::TUniqueInputDialog(QWidget* parent, const QString& templateName, QStringList& buffer,
                                       int labelNumber, int pageNumber)
    : TCommonInputDialog(parent, templateName, buffer), LabelNumber(labelNumber), PageNumber(pageNumber),
      LabelText(new TStatic(this, LabelNumberId, NumberLength)),
      PageText(new TStatic(this, PageNumberId, NumberLength)) {}

void TUniqueInputDialog::SetupWindow() {
  TCommonInputDialog::SetupWindow();
  // Padded on the left to NumberLength: 42 becomes six blanks and "42".
  LabelText->SetText(QString::asprintf("%8d", LabelNumber));
  PageText->SetText(QString::asprintf("%8d", PageNumber));
}

int ExecUniqueInputDialog(QWidget* parent, QStringList& buffer, int labelNumber, int pageNumber) {
  return TUniqueInputDialog(parent, QStringLiteral("UNIQUEI"), buffer, labelNumber, pageNumber).ExecDialog();
}
