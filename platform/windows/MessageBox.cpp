/*
 * Shows a message box described by MB_ flags and returns the id of the button chosen. The
 * translated request goes to the first that takes it: the modal driver, batch mode, ReportUndriven
 * and finally a QMessageBox. Buttons is the one source of the button ids and their order, for the
 * box itself as for the count and the lookup by index.
 */
#include "platform/windows/MessageBox.h"

#include "platform/windows/DialogBuilder.h"
#include "platform/windows/ModalDriver.h"
#include "platform/windows/Translate.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <vector>

namespace {

bool BatchMode = false;

int AnswerOnStandardError(const QString& text, const QString& caption, unsigned flags) {
  std::fprintf(stderr, "tagwright: %s: %s\n", qPrintable(caption), qPrintable(text));
  // The default button's number sits above the low eight bits: MB_DEFBUTTON2 is 0x0100, which
  // shifts to index 1, so a Yes/No box answers IDNO.
  const int answer = MessageBoxButton(flags, int((flags & MB_DEFMASK) >> 8));
  // A default beyond the last button falls back to the first: MB_OK with MB_DEFBUTTON2 answers
  // IDOK.
  return answer ? answer : MessageBoxButton(flags, 0);
}

// The position in each list is the index the default-button flags refer to, so the order matters.
// An unknown type gets a lone OK.
std::vector<int> Buttons(unsigned flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

QString ButtonText(int id) {
  switch (id) {
    case IDCANCEL: return QCoreApplication::translate("Message", "Cancel");
    case IDABORT: return QCoreApplication::translate("Message", "&Abort");
    case IDRETRY: return QCoreApplication::translate("Message", "&Retry");
    case IDIGNORE: return QCoreApplication::translate("Message", "&Ignore");
    case IDYES: return QCoreApplication::translate("Message", "&Yes");
    case IDNO: return QCoreApplication::translate("Message", "&No");
    default: return QCoreApplication::translate("Message", "OK");
  }
}

// The role guides where Qt places the button; the answer comes from the control id instead.
QMessageBox::ButtonRole ButtonRole(int id) {
  switch (id) {
    case IDCANCEL:
    case IDABORT: return QMessageBox::RejectRole;
    case IDYES: return QMessageBox::YesRole;
    case IDNO: return QMessageBox::NoRole;
    default: return QMessageBox::AcceptRole;
  }
}

QMessageBox::Icon BoxIcon(unsigned flags) {
  // The field is compared as a whole: 0x0030 is the warning icon, not 0x0010 and 0x0020 together.
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int RunQtBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
  QMessageBox box(BoxIcon(flags), caption, text, QMessageBox::NoButton, owner);
  const std::vector<int> ids = Buttons(flags);
  std::vector<QPushButton*> buttons;
  for (const int id : ids) {
    QPushButton* button = box.addButton(ButtonText(id), ButtonRole(id));
    SetControlId(button, id);  // as the old box's buttons had their ids
    buttons.push_back(button);
    if (id == MessageBoxEscapeAnswer(flags)) box.setEscapeButton(button);
  }
  const size_t defaultIndex = (flags & MB_DEFMASK) >> 8;
  // The same fallback as in batch mode, so both ways agree on the default button.
  box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
  box.exec();
  // The answer is read from the clicked button's id, because the result of exec does not carry our
  // ids. An id that is not positive becomes the escape answer.
  const int chosen = ControlIdOf(box.clickedButton());
  return chosen > 0 ? chosen : MessageBoxEscapeAnswer(flags);
}

}  // namespace

int MessageBoxButtonCount(unsigned flags) { return int(Buttons(flags).size()); }

int MessageBoxButton(unsigned flags, int index) {
  const std::vector<int> ids = Buttons(flags);
  // 0 is no button's id, so it can mark an index out of range.
  return index >= 0 && index < int(ids.size()) ? ids[size_t(index)] : 0;
}

// Each answer has to be an id that Buttons lists for the same type; otherwise RunQtBox would find
// no button to set as the escape button.
int MessageBoxEscapeAnswer(unsigned flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

int MessageBox(QWidget* owner, const QString& englishText, const QString& englishCaption, unsigned flags) {
  const QString text = Translated(TrContext::Message, englishText);
  const QString caption = Translated(TrContext::Message, englishCaption);
  TModalRecord request;
  request.Kind = TModalKind::MessageBox;
  request.Owner = owner;
  request.Caption = caption;
  request.Text = text;
  request.Flags = flags;
  // Asked before batch mode, so with a driver current nothing is written to standard error here.
  if (TModalDriver* driver = TModalDriver::Current()) return driver->AnswerMessageBox(request);
  if (BatchMode) return AnswerOnStandardError(text, caption, flags);
  // A box that ends here is answered as if the user had pressed Esc.
  if (ReportUndriven(request)) return MessageBoxEscapeAnswer(flags);
  return RunQtBox(owner, text, caption, flags);
}

// A plain switch, not a count: a single call with false ends batch mode, however often it was
// turned on.
void SetMessageBoxBatchMode(bool on) { BatchMode = on; }

bool MessageBoxBatchMode() { return BatchMode; }
