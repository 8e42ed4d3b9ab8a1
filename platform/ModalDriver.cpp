/*
 * Answers modal requests from a queue prepared in advance, so that dialogs run without a person.
 * The caller queues answers on a TModalDriver; each request is recorded, then takes the front
 * answer if it fits, and otherwise is reported as a problem and treated as Cancel. A dialog answer
 * carries a TDialogScript, whose steps are stored first and later played on the open dialog as
 * focus changes, key events and clicks. Drivers nest: the newest one is current until it is
 * destroyed, and whatever it still has queued is then reported.
 */
#include "platform/ModalDriver.h"

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalDriverHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtDebug>

namespace {

// Returned by reference so that the driver's constructor and destructor can assign it. As a local
// static it is set up on first use, whatever the order of other static objects.
TModalDriver*& Installed() {
  static TModalDriver* installed = nullptr;
  return installed;
}

QString Quoted(const QString& text) { return "\"" + text + "\""; }

QString KindName(TModalKind kind) {
  switch (kind) {
    case TModalKind::MessageBox: return "message box";
    case TModalKind::Dialog: return "dialog";
    case TModalKind::OpenFile: return "open file dialog";
    case TModalKind::SaveFile: return "save file dialog";
    case TModalKind::Color: return "colour dialog";
    case TModalKind::Font: return "font dialog";
    case TModalKind::Beep: return "beep";
  }
  return "modal";
}

// Lets what the last step caused (posted requests, focus changes) happen before the next.
void Settle() {
  // Handling one event can post another, so one round is not enough; a chain longer than three
  // rounds may still be pending.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The text a key event carries besides its code, since edits insert the text and not the code. A
// given character wins; keys outside this list carry none.
QString KeyText(int key, QChar typed) {
  if (!typed.isNull()) return QString(typed);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Escape: return "\x1b";
    default: return QString();
  }
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // The press may delete its target, for instance by closing a window, so the release is sent only
  // if the widget still exists.
  QPointer<QWidget> alive = target;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  if (!alive) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

void SendCharacter(QWidget* target, QChar c) {
  if (c == '\n') return SendKey(target, Qt::Key_Return, Qt::NoModifier, "\r");
  if (c == '\t') return SendKey(target, Qt::Key_Tab, Qt::NoModifier, "\t");
  const QChar upper = c.toUpper();
  // Qt's key codes for Latin-1 letters equal the upper-case character: 'a' is sent as key 0x41
  // with the text "a". Characters above 0xFF have no such code here and get through by their text
  // alone.
  const int key = upper.unicode() <= 0xFF ? upper.unicode() : int(Qt::Key_unknown);
  SendKey(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

// Looked up anew for each key, because the key before may have moved the focus. The application's
// focus widget comes first, then the one the dialog remembers, and last the dialog itself.
QWidget* FocusTarget(TDialog& dialog) {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

// Drops any selection, so that what follows is added to the field's text and does not replace it.
// Other kinds of widget, and null, are left alone.
void CaretToEnd(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->end(false);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) multi->moveCursor(QTextCursor::End);
}

void Activate(TDialog& dialog) {
  dialog.activateWindow();
  // Activation arrives through the event loop, so it gets up to 100 rounds of at most 10 ms; if
  // the window is still not active, it is made so directly. Without an active window the focus
  // calls in the steps would not take effect.
  for (int i = 0; i < 100 && !dialog.isActiveWindow(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!dialog.isActiveWindow()) QApplication::setActiveWindow(&dialog);
  Settle();
}

}  // namespace

QString TModalRecord::Describe() const {
  switch (Kind) {
    case TModalKind::MessageBox:
      return QString("message box %1: %2 (flags 0x%3)").arg(Quoted(Caption), Quoted(Text)).arg(Flags, 0, 16);
    case TModalKind::Dialog: return QString("dialog %1 %2").arg(TemplateName, Quoted(Caption));
    case TModalKind::OpenFile:
    case TModalKind::SaveFile:
      // One arg call fills all five places in a single pass, so a "%1" inside a caption or file
      // name stays as it is.
      return QString("%1 %2 (%3 %4, name %5)")
          .arg(KindName(Kind), Quoted(Caption), FilterName, FilterPattern, Quoted(FileName));
    case TModalKind::Color: return "colour dialog";
    case TModalKind::Font: return QString("font dialog (%1)").arg(Font.FaceName());
    case TModalKind::Beep: return QString("beep 0x%1").arg(Flags, 0, 16);
  }
  return KindName(Kind);
}

// True means the request has been reported and the caller must answer Cancel itself; false means
// no handler is set and the caller may open the real dialog.
bool ReportUndriven(const TModalRecord& request) {
  if (!UndrivenModalHandler) return false;
  UndrivenModalHandler("a " + request.Describe() + " opened with no modal driver installed; answered Cancel");
  return true;
}

// ---- TDialogScript ----

TDialogScript::TDialogScript(TModalDriver& driver, const QString& templateName)
    : Driver(driver), Template(templateName) {}

// Only stores the step; nothing touches a dialog before Run. The text in what names the step in
// problem reports, and the returned script allows calls to be chained.
TDialogScript& TDialogScript::Add(const QString& what, TStep step) {
  Steps.emplace_back(what, std::move(step));
  return *this;
}

void TDialogScript::Problem(const TDialog& dialog, const QString& problem) {
  Driver.Problem(QString("dialog %1: %2").arg(dialog.TemplateName(), problem));
}

// A null result has already been reported, so callers just give up the step.
QWidget* TDialogScript::Widget(TDialog& dialog, int id, const QString& what) {
  QWidget* widget = dialog.GetDlgItem(id);
  if (!widget) Problem(dialog, QString("%1: there is no control %2").arg(what).arg(id));
  return widget;
}

// False means the reason has been reported. True means the focus was given, not that it is still
// there: handlers that run during Settle can move it, which is why later keys ask FocusTarget
// again.
bool TDialogScript::FocusOn(TDialog& dialog, int id, const QString& what) {
  QWidget* widget = Widget(dialog, id, what);
  if (!widget) return false;
  if (!widget->isEnabled() || !widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) {
    Problem(dialog, QString("%1: control %2 cannot take the focus").arg(what).arg(id));
    return false;
  }
  // The mouse reason makes the change look like a click on the control, not a Tab into it.
  widget->setFocus(Qt::MouseFocusReason);
  Settle();
  return true;
}

TDialogScript& TDialogScript::Focus(int id) {
  const QString what = QString("Focus(%1)").arg(id);
  // The stored steps keep this, so a script must stay at its address. The driver holds it by
  // unique_ptr, and moving that pointer does not move the script.
  return Add(what, [this, id, what](TDialog& dialog) { FocusOn(dialog, id, what); });
}

// Adds to the text already in the control; use Retype to replace it.
TDialogScript& TDialogScript::Type(int id, const QString& text) {
  const QString what = QString("Type(%1, %2)").arg(id).arg(Quoted(text));
  return Add(what, [this, id, text, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    CaretToEnd(QApplication::focusWidget());
    // The target is found per character: a tab in text can move the focus, and the rest then goes
    // to the next control.
    for (const QChar c : text) SendCharacter(FocusTarget(dialog), c);
    Settle();
  });
}

// Empties the field through Ctrl+A and Delete, so the control sees the same key events as from a
// person and runs its own handling of them.
TDialogScript& TDialogScript::Clear(int id) {
  const QString what = QString("Clear(%1)").arg(id);
  return Add(what, [this, id, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    SendKey(FocusTarget(dialog), Qt::Key_A, Qt::ControlModifier, QString());
    SendKey(FocusTarget(dialog), Qt::Key_Delete, Qt::NoModifier, QString());
    Settle();
  });
}

// Two separate steps, each taking the focus for itself; a dialog that ends during the first is
// reported before the second.
TDialogScript& TDialogScript::Retype(int id, const QString& text) { return Clear(id).Type(id, text); }

TDialogScript& TDialogScript::Paste(int id, const QString& text) {
  const QString what = QString("Paste(%1, %2)").arg(id).arg(Quoted(text));
  return Add(what, [this, id, text, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    CaretToEnd(QApplication::focusWidget());
    // This is the application's real clipboard; its former contents are lost and not put back
    // afterwards.
    QGuiApplication::clipboard()->setText(text);
    SendKey(FocusTarget(dialog), Qt::Key_V, Qt::ControlModifier, QString());
    Settle();
  });
}

// Names no control and moves no focus: the characters go wherever the focus is after the previous
// step.
TDialogScript& TDialogScript::Keys(const QString& text) {
  return Add(QString("Keys(%1)").arg(Quoted(text)), [text](TDialog& dialog) {
    for (const QChar c : text) SendCharacter(FocusTarget(dialog), c);
    Settle();
  });
}

TDialogScript& TDialogScript::Key(int key, Qt::KeyboardModifiers modifiers) {
  return Add(QString("Key(0x%1)").arg(key, 0, 16), [key, modifiers](TDialog& dialog) {
    // With a null character only the keys listed in KeyText carry text, so Key(Qt::Key_Return)
    // sends "\r" while a letter key sends its code and no text. Use Keys to enter letters.
    SendKey(FocusTarget(dialog), key, modifiers, KeyText(key, QChar()));
    Settle();
  });
}

TDialogScript& TDialogScript::Press(int id) {
  const QString what = QString("Press(%1)").arg(id);
  return Add(what, [this, id, what](TDialog& dialog) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(dialog, id, what));
    if (!button) return;
    // click() ignores a disabled button without a word, so the case is caught here and reported.
    if (!button->isEnabled() || !button->isVisible()) {
      Problem(dialog, QString("%1: button %2 cannot be pressed").arg(what).arg(id));
      return;
    }
    // A real click moves the focus first, and the field being left may check its contents then;
    // click() alone would skip that. Buttons that take no focus by clicking go straight to the
    // click.
    if (button->focusPolicy() & Qt::ClickFocus) {
      button->setFocus(Qt::MouseFocusReason);
      Settle();
      // An edit that took the focus back meanwhile swallows the click, as the old buttons did.
      if (QApplication::focusWidget() != button) return;
    }
    button->click();
    Settle();
  });
}

TDialogScript& TDialogScript::Ok() { return Press(IDOK); }

TDialogScript& TDialogScript::Cancel() { return Press(IDCANCEL); }

// Both Select steps end here, so a missing control or entry is reported in one place. A control
// that is neither a combo box nor a list counts as having 0 entries, and so every index is
// refused.
void TDialogScript::SelectEntry(TDialog& dialog, int id, int index, const QString& what) {
  if (!FocusOn(dialog, id, what)) return;
  QWidget* widget = dialog.GetDlgItem(id);
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* list = qobject_cast<QListWidget*>(widget);
  const int count = combo ? combo->count() : list ? list->count() : 0;
  if (index < 0 || index >= count) {
    Problem(dialog, QString("%1: control %2 has no such entry").arg(what).arg(id));
    return;
  }
  if (combo) combo->setCurrentIndex(index);
  if (list) list->setCurrentRow(index);
  Settle();
}

TDialogScript& TDialogScript::Select(int id, int index) {
  const QString what = QString("Select(%1, %2)").arg(id).arg(index);
  return Add(what, [this, id, index, what](TDialog& dialog) { SelectEntry(dialog, id, index, what); });
}

TDialogScript& TDialogScript::Select(int id, const QString& entry) {
  const QString what = QString("Select(%1, %2)").arg(id).arg(Quoted(entry));
  return Add(what, [this, id, entry, what](TDialog& dialog) {
    // Only looks up the index, with exact matching and the first of several equal entries. Null or
    // an unknown text leaves -1, and SelectEntry then reports the missing control or entry.
    QWidget* widget = dialog.GetDlgItem(id);
    int index = -1;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) index = combo->findText(entry, Qt::MatchExactly);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
      index = found.isEmpty() ? -1 : list->row(found.front());
    }
    SelectEntry(dialog, id, index, what);
  });
}

// The function's content is unknown to the script, so problem reports show this step only as
// "Do(...)".
TDialogScript& TDialogScript::Do(std::function<void(TDialog&)> step) { return Add("Do(...)", std::move(step)); }

// Plays the steps in order, each on a dialog that has not ended yet. If OK ends the dialog while
// steps remain, the first one left is reported and the rest are dropped.
void TDialogScript::Run(TDialog& dialog) {
  Activate(dialog);
  for (const auto& [what, step] : Steps) {
    if (dialog.HasEnded()) {
      Problem(dialog, QString("it ended before %1").arg(what));
      return;
    }
    step(dialog);
  }
  // A script that leaves the dialog open must not leave the modal run waiting, so the dialog is
  // closed here after the report.
  if (!dialog.HasEnded()) {
    Problem(dialog, "still open after its script; closed with Cancel");
    dialog.CloseDialog(IDCANCEL);
  }
}

// ---- TModalDriver ----

struct TModalDriver::TAnswer {
  enum class TKind { MessageBox, Dialog, File, Color, Font, Cancel };
  // Cancel is the default, so an answer made with no further settings is a Cancel answer;
  // TModalDriver::Cancel relies on this.
  TKind Kind = TKind::Cancel;
  int Button = 0;
  // Set only for the Dialog kind; Fits and Describe read it without a null check in that case.
  // RunDialog empties it, so neither may be called on the answer afterwards.
  std::unique_ptr<TDialogScript> Script;
  QString FileName;
  // Shared by the Color and Font kinds.
  TColorRef Color = 0;
  TLogFont Font;

  // A script without a template name fits any dialog; otherwise the names are compared without
  // regard to case, so "time" fits "TIME". A file name fits opening and saving alike. Cancel fits
  // everything but a beep, which asks nothing.
  bool Fits(const TModalRecord& request) const {
    switch (Kind) {
      case TKind::MessageBox: return request.Kind == TModalKind::MessageBox;
      case TKind::Dialog:
        return request.Kind == TModalKind::Dialog &&
               (Script->TemplateName().isEmpty() ||
                Script->TemplateName().compare(request.TemplateName, Qt::CaseInsensitive) == 0);
      case TKind::File: return request.Kind == TModalKind::OpenFile || request.Kind == TModalKind::SaveFile;
      case TKind::Color: return request.Kind == TModalKind::Color;
      case TKind::Font: return request.Kind == TModalKind::Font;
      case TKind::Cancel: return request.Kind != TModalKind::Beep;
    }
    return false;
  }

  QString Describe() const {
    switch (Kind) {
      case TKind::MessageBox: return QString("message box answer %1").arg(Button);
      case TKind::Dialog:
        return Script->TemplateName().isEmpty() ? QString("a dialog script")
                                                : QString("a script for dialog %1").arg(Script->TemplateName());
      case TKind::File: return QString("file name %1").arg(Quoted(FileName));
      case TKind::Color: return "a colour";
      case TKind::Font: return "a font";
      case TKind::Cancel: return "Cancel";
    }
    return "an answer";
  }
};

// Previous is read in the initializer, before the body installs this driver; the other way round
// it would point to the driver itself.
TModalDriver::TModalDriver() : Previous(Installed()) { Installed() = this; }

// Puts back the driver that was current before, so nested drivers must be destroyed in the reverse
// order of their making. Answers still queued mean that an expected request never came, and are
// reported first.
TModalDriver::~TModalDriver() {
  if (!Answers.empty()) {
    QStringList unused;
    for (const auto& answer : Answers) unused << answer->Describe();
    Problem("answers left unused: " + unused.join(", "));
  }
  Installed() = Previous;
}

TModalDriver* TModalDriver::Current() { return Installed(); }

TModalDriver& TModalDriver::MessageBox(int button) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::MessageBox;
  answer->Button = button;
  Answers.push_back(std::move(answer));
  return *this;
}

// Returns the script itself so that steps can be chained onto it. The reference outlives the move
// into the queue because the script is on the heap, but it ends with the answer: add the steps
// before the dialog is asked for.
TDialogScript& TModalDriver::Dialog(const QString& templateName) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Dialog;
  answer->Script = std::make_unique<TDialogScript>(*this, templateName);
  TDialogScript& script = *answer->Script;
  Answers.push_back(std::move(answer));
  return script;
}

TModalDriver& TModalDriver::FileName(const QString& name) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::File;
  answer->FileName = name;
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::Color(TColorRef color) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Color;
  answer->Color = color;
  Answers.push_back(std::move(answer));
  return *this;
}

// The colour is used only when the request has Effects set; see AnswerFont.
TModalDriver& TModalDriver::Font(const TLogFont& font, TColorRef color) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Font;
  answer->Font = font;
  answer->Color = color;
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::Cancel() {
  Answers.push_back(std::make_unique<TAnswer>());
  return *this;
}

// Copies, in the order asked; records added later do not show in the result.
std::vector<TModalRecord> TModalDriver::Asked(TModalKind kind) const {
  std::vector<TModalRecord> asked;
  for (const TModalRecord& record : Records)
    if (record.Kind == kind) asked.push_back(record);
  return asked;
}

std::vector<unsigned> TModalDriver::Beeps() const {
  std::vector<unsigned> beeps;
  // NoteBeep keeps the beep type in Flags.
  for (const TModalRecord& record : Asked(TModalKind::Beep)) beeps.push_back(record.Flags);
  return beeps;
}

QStringList TModalDriver::Transcript() const {
  QStringList lines;
  for (const TModalRecord& record : Records) lines << record.Describe();
  return lines;
}

// Each problem is kept in ProblemList and also passed on at once: to the handler if one is set,
// otherwise as a Qt warning.
void TModalDriver::Problem(const QString& problem) {
  ProblemList << problem;
  if (UndrivenModalHandler)
    UndrivenModalHandler("modal driver: " + problem);
  else
    qWarning().noquote() << "modal driver:" << problem;
}

// Gives an index and not a reference, because a request made while a dialog is open adds to
// Records and can move its elements.
size_t TModalDriver::Record(const TModalRecord& request) {
  Records.push_back(request);
  return Records.size() - 1;
}

// Answers are used strictly in the order queued; there is no search for a later one that fits.
// Null means that the caller must answer Cancel and that the problem has been reported.
std::unique_ptr<TModalDriver::TAnswer> TModalDriver::Take(const TModalRecord& request) {
  if (Answers.empty()) {
    Problem(QString("no answer for the %1; answered Cancel").arg(request.Describe()));
    return nullptr;
  }
  // An answer that does not fit stays at the front and is tried again on the next request, so one
  // unexpected dialog does not use up the answer meant for another.
  if (!Answers.front()->Fits(request)) {
    Problem(QString("a %1 was asked, but the next answer is %2; answered Cancel")
                .arg(request.Describe(), Answers.front()->Describe()));
    return nullptr;
  }
  std::unique_ptr<TAnswer> answer = std::move(Answers.front());
  Answers.pop_front();
  return answer;
}

int TModalDriver::AnswerMessageBox(const TModalRecord& request) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  // The result of Esc for these buttons stands for three cases: no fitting answer, a Cancel
  // answer, and a button the box does not have.
  int result = MessageBoxEscapeAnswer(request.Flags);
  if (answer && answer->Kind == TAnswer::TKind::MessageBox) {
    bool offered = false;
    // A button id counts only if the flags put it in the box, since a person could not press one
    // that is not there.
    for (int i = 0; i < MessageBoxButtonCount(request.Flags); ++i)
      offered = offered || MessageBoxButton(request.Flags, i) == answer->Button;
    if (offered)
      result = answer->Button;
    else
      Problem(QString("the %1 has no button %2; answered Cancel").arg(request.Describe()).arg(answer->Button));
  }
  Records[index].Result = result;
  return result;
}

// Records the dialog, takes its answer and plays the script inside the dialog's own modal run.
// With no fitting answer the dialog is not run at all and IDCANCEL is returned, whereas a queued
// Cancel does run it and presses Esc.
int TModalDriver::RunDialog(TDialog& dialog) {
  TModalRecord request;
  request.Kind = TModalKind::Dialog;
  request.Owner = dialog.parentWidget();
  request.TemplateName = dialog.TemplateName();
  request.Caption = dialog.windowTitle();
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer) return Records[index].Result = IDCANCEL;
  // Fits lets only Dialog and Cancel answers through to here, so a null script means Cancel.
  std::unique_ptr<TDialogScript> script = std::move(answer->Script);
  if (!script) {  // Cancel: Esc, as a person would leave it
    script = std::make_unique<TDialogScript>(*this, QString());
    script->Key(Qt::Key_Escape);
  }
  // The steps may open further modals that come back to this driver. By then this answer has left
  // the queue, so the next one in line serves the inner request.
  const int result = dialog.RunModal([&dialog, &script] { script->Run(dialog); });
  if (!dialog.IsValid()) Problem(QString("the %1 cannot be created: %2").arg(request.Describe(), dialog.Problem()));
  // Found by index again, as inner requests may have made Records grow during the run.
  return Records[index].Result = result;
}

// On false, name keeps its old value and the record's Result is not set. The answer's name is
// completed just as RunQtDialog does it, so a name without a dot gets the default extension before
// the checks.
bool TModalDriver::AnswerFile(const TModalRecord& request, QString& name) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer || answer->Kind != TAnswer::TKind::File) return false;
  const QString chosen = CompleteFileName(answer->FileName, request.DefaultExt);
  // What the real dialog would not let the user confirm.
  if (request.Kind == TModalKind::OpenFile && !QFileInfo(chosen).isFile()) {
    Problem(QString("%1 does not exist, so the %2 cannot confirm it").arg(chosen, request.Describe()));
    return false;
  }
  // A file to be saved need not exist, but its folder must; the folder is never created here.
  if (!QFileInfo(chosen).absoluteDir().exists()) {
    Problem(QString("the folder of %1 does not exist, so the %2 cannot confirm it").arg(chosen, request.Describe()));
    return false;
  }
  name = chosen;
  Records[index].Result = 1;
  return true;
}

bool TModalDriver::AnswerColor(const TModalRecord& request, TColorRef& color) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  // A Cancel answer also fits this request, so the kind must be checked before the colour is used.
  if (!answer || answer->Kind != TAnswer::TKind::Color) return false;
  color = answer->Color;
  Records[index].Result = 1;
  return true;
}

bool TModalDriver::AnswerFont(const TModalRecord& request, TLogFont& font, TColorRef& color) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer || answer->Kind != TAnswer::TKind::Font) return false;
  font = answer->Font;
  // Without Effects the request offers no colour choice, so the caller's colour stays even though
  // the answer holds one.
  if (request.Effects) color = answer->Color;
  Records[index].Result = 1;
  return true;
}

// Goes straight to the records and never through Take, so a beep between two dialogs does not
// disturb the queue of answers.
void TModalDriver::NoteBeep(unsigned type) {
  TModalRecord beep;
  beep.Kind = TModalKind::Beep;
  beep.Flags = type;
  Record(beep);
}
