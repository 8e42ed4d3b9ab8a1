/*
 * Runs one dialog class on three templates, "TEXT", "COMMNAME" and "UNIQNAME", which differ in
 * their layout but all give the edit the number 101. ExecTextDialog is the whole round trip: it
 * converts the text to its stored form, lets the dialog edit that, and converts it back on OK.
 */
#include "dialogs/TextDialog.h"

#include "platform/windows/Edit.h"
#include "stream/StoredText.h"

#include <cstring>

namespace {

TDialogTemplate TextTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Text Field"),
      {{Edit(101, Multiline).Chars(50)},
       {LText(QT_TRANSLATE_NOOP("Dialog", "(Use Ctrl+Enter for a new line)"))},
       {LText(QT_TRANSLATE_NOOP("Dialog", "Multiple lines in other than 0 degree Orientation are not supported."))},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

constexpr int HelpButton = 3;

// The input fields' identifiers: one line each.
TDialogTemplate NameTemplate(const QString& caption, bool help) {
  using namespace Ctl;
  TTemplateRow buttons{DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok")),
                       PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))};
  if (help) buttons.push_back(PushButton(HelpButton, QT_TRANSLATE_NOOP("Dialog", "Help")));  // has no action
  // The edit must keep number 101, which the TTextDialog constructor uses for every template.
  return TDialogTemplate{caption, {{Edit(101).Chars(50)}, buttons}};
}

const TDialogTemplateRegistration TextRegistration("TEXT", TextTemplate);
const TDialogTemplateRegistration CommonNameRegistration("COMMNAME", [] {
  return NameTemplate(QT_TRANSLATE_NOOP("Dialog", "Common Input Field Name"), false);
});
const TDialogTemplateRegistration UniqueNameRegistration("UNIQNAME", [] {
  return NameTemplate(QT_TRANSLATE_NOOP("Dialog", "Unique Input Field Name"), true);
});

}  // namespace

TTextDialog::TTextDialog(QWidget* parent, const QString& templateName, TTextTransfer* transfer)
    : TCentredDialog(parent, templateName) {
  new TEdit(this, 101, TextDialogLength);
  SetTransferBuffer(transfer);
}

int ExecTextDialog(QWidget* parent, const QString& templateName, QString& text) {
  // Declared outside the dialog, so that it outlives it and can be read after ExecDialog returns.
  TTextTransfer transfer;
  // The limit leaves the last byte of the record free; as the record starts zeroed, the copied
  // text stays terminated without a zero being written.
  const QByteArray bytes = ToStoredText(text, TextDialogLength - 1);
  std::memcpy(transfer.Text, bytes.constData(), size_t(bytes.size()));
  const int result = TTextDialog(parent, templateName, &transfer).ExecDialog();
  // Any other result skips the conversion, so text keeps its full length.
  if (result == IDOK)
    text = FromStoredText(QByteArray(transfer.Text, int(strnlen(transfer.Text, TextDialogLength - 1))));
  return result;
}
