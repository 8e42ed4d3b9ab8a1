/*
 * Records user actions as labelled steps and plays them later against an open dialog through Qt's
 * own events. The chainable methods just append to Steps through Add; no widget is touched until
 * Run walks the list. A typical step focuses its control with FocusOn, sends keys to whatever then
 * has the focus, and calls Settle so that validators and posted requests react before the next
 * step. A step that cannot act reports through Problem and gives up, and Run goes on with the
 * following one. Many steps capture this, so a copied script would still work through the original
 * object, which has to outlive Run.
 */
#include "platform/windows/DialogScript.h"

#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

QString Quoted(const QString& text) { return "\"" + text + "\""; }

// Lets what the last step caused (posted requests, focus changes) happen before the next.
void Settle() {
  // Handling one posted event may post another, so a single pass would not do; three rounds cover
  // short chains and still keep the wait bounded.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QString KeyText(int key, QChar typed) {
  // A given character wins over the key code. Otherwise just the keys listed carry text, so a
  // letter sent through Key types nothing into an edit; letters belong in Keys or Type.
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
  // The press may close the dialog and delete its target, as Return can; the guarded pointer is
  // then null and the release must not be sent.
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
  // Qt's key codes in the Latin-1 range equal the upper-case character: 'a' goes out as key 0x41
  // with the text "a", 'A' as the same key with Shift. Beyond 0xFF the key is unknown and the text
  // alone carries the character.
  const QChar upper = c.toUpper();
  const int key = upper.unicode() <= 0xFF ? upper.unicode() : int(Qt::Key_unknown);
  SendKey(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

QWidget* FocusTarget(TDialog& dialog) {
  // The dialog's own focus widget serves while the application reports none, and the dialog itself
  // when no child has had the focus.
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

void CaretToEnd(QWidget* widget) {
  // The false drops a selection instead of extending it, so what is typed next is appended and
  // replaces nothing. A null widget fails both casts and is left alone.
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->end(false);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) multi->moveCursor(QTextCursor::End);
}

void Activate(TDialog& dialog) {
  dialog.activateWindow();
  // Activation comes asynchronously from the window system, so it gets up to 100 rounds of at most
  // 10 ms, about a second, before Qt is told directly. Without an active window the focus steps
  // would have no focus widget to work with.
  for (int i = 0; i < 100 && !dialog.isActiveWindow(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!dialog.isActiveWindow()) QApplication::setActiveWindow(&dialog);
  Settle();
}

}  // namespace

// The driver is held by reference and has to outlive the script.
TDialogScript::TDialogScript(TModalDriver& driver, const QString& templateName)
    : Driver(driver), Template(templateName) {}

TDialogScript& TDialogScript::Add(const QString& what, TStep step) {
  Steps.emplace_back(what, std::move(step));
  return *this;
}

void TDialogScript::Problem(const TDialog& dialog, const QString& problem) {
  Driver.Problem(QString("dialog %1: %2").arg(dialog.TemplateName(), problem));
}

QWidget* TDialogScript::Widget(TDialog& dialog, int id, const QString& what) {
  // A missing id is reported here, so callers need no message of their own and simply stop on
  // null.
  QWidget* widget = dialog.GetDlgItem(id);
  if (!widget) Problem(dialog, QString("%1: there is no control %2").arg(what).arg(id));
  return widget;
}

bool TDialogScript::FocusOn(TDialog& dialog, int id, const QString& what) {
  QWidget* widget = Widget(dialog, id, what);
  if (!widget) return false;
  // Without this check the focus would stay where it was and the keys of the step would land in
  // another control.
  if (!widget->isEnabled() || !widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) {
    Problem(dialog, QString("%1: control %2 cannot take the focus").arg(what).arg(id));
    return false;
  }
  // True means that the focus was asked for, not that it is still there: a failed validation may
  // bring it back to the previous edit during Settle.
  widget->setFocus(Qt::MouseFocusReason);
  Settle();
  return true;
}

TDialogScript& TDialogScript::Focus(int id) {
  const QString what = QString("Focus(%1)").arg(id);
  return Add(what, [this, id, what](TDialog& dialog) { FocusOn(dialog, id, what); });
}

TDialogScript& TDialogScript::Type(int id, const QString& text) {
  const QString what = QString("Type(%1, %2)").arg(id).arg(Quoted(text));
  return Add(what, [this, id, text, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    CaretToEnd(QApplication::focusWidget());
    // The target is looked up again for each character because a key can move the focus: Type(101,
    // "12\t34") puts 34 into the control after 101, if the Tab is accepted.
    for (const QChar c : text) SendCharacter(FocusTarget(dialog), c);
    Settle();
  });
}

TDialogScript& TDialogScript::Clear(int id) {
  const QString what = QString("Clear(%1)").arg(id);
  return Add(what, [this, id, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    // Neither key carries text, so a single-line edit does not treat them as typed characters and
    // its input check is not asked about the emptied field.
    SendKey(FocusTarget(dialog), Qt::Key_A, Qt::ControlModifier, QString());
    SendKey(FocusTarget(dialog), Qt::Key_Delete, Qt::NoModifier, QString());
    Settle();
  });
}

// Adds two steps, so a problem is reported under Clear or Type, not Retype.
TDialogScript& TDialogScript::Retype(int id, const QString& text) { return Clear(id).Type(id, text); }

TDialogScript& TDialogScript::Paste(int id, const QString& text) {
  const QString what = QString("Paste(%1, %2)").arg(id).arg(Quoted(text));
  return Add(what, [this, id, text, what](TDialog& dialog) {
    if (!FocusOn(dialog, id, what)) return;
    CaretToEnd(QApplication::focusWidget());
    // The paste goes through the clipboard shared by all programs, whose former contents are
    // replaced.
    QGuiApplication::clipboard()->setText(text);
    SendKey(FocusTarget(dialog), Qt::Key_V, Qt::ControlModifier, QString());
    Settle();
  });
}

TDialogScript& TDialogScript::Keys(const QString& text) {
  return Add(QString("Keys(%1)").arg(Quoted(text)), [text](TDialog& dialog) {
    for (const QChar c : text) SendCharacter(FocusTarget(dialog), c);
    Settle();
  });
}

TDialogScript& TDialogScript::Key(int key, Qt::KeyboardModifiers modifiers) {
  // The label shows the key code in hexadecimal: Qt::Key_Tab appears as Key(0x1000001).
  return Add(QString("Key(0x%1)").arg(key, 0, 16), [key, modifiers](TDialog& dialog) {
    SendKey(FocusTarget(dialog), key, modifiers, KeyText(key, QChar()));
    Settle();
  });
}

TDialogScript& TDialogScript::Press(int id) {
  const QString what = QString("Press(%1)").arg(id);
  return Add(what, [this, id, what](TDialog& dialog) {
    // Null covers a missing id, which Widget has reported, and a control that is no button; the
    // step ends in both cases.
    auto* button = qobject_cast<QAbstractButton*>(Widget(dialog, id, what));
    if (!button) return;
    if (!button->isEnabled() || !button->isVisible()) {
      Problem(dialog, QString("%1: button %2 cannot be pressed").arg(what).arg(id));
      return;
    }
    // Taking the focus first lets the edit that had it validate its text. Its answer is a posted
    // request, so it shows only after Settle.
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

void TDialogScript::SelectEntry(TDialog& dialog, int id, int index, const QString& what) {
  if (!FocusOn(dialog, id, what)) return;
  QWidget* widget = dialog.GetDlgItem(id);
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* list = qobject_cast<QListWidget*>(widget);
  const int count = combo ? combo->count() : list ? list->count() : 0;
  // This also catches the -1 that Select by text passes when nothing matches, and a control that
  // is neither list nor combo box, whose count is 0.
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
    QWidget* widget = dialog.GetDlgItem(id);
    // A missing control leaves -1 here; SelectEntry looks the id up again and reports it. Of
    // several equal list entries the first one found is taken.
    int index = -1;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) index = combo->findText(entry, Qt::MatchExactly);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
      index = found.isEmpty() ? -1 : list->row(found.front());
    }
    SelectEntry(dialog, id, index, what);
  });
}

TDialogScript& TDialogScript::Do(std::function<void(TDialog&)> step) { return Add("Do(...)", std::move(step)); }

void TDialogScript::Run(TDialog& dialog) {
  Activate(dialog);
  // The list is walked in place, so a step must not add steps to this same script while it runs.
  for (const auto& [what, step] : Steps) {
    // Checked before a step, not after it, so the last step may end the dialog without a
    // complaint.
    if (dialog.HasEnded()) {
      Problem(dialog, QString("it ended before %1").arg(what));
      return;
    }
    // A nested dialog that closed leaves this one to be activated again.
    if (!dialog.isActiveWindow()) Activate(dialog);
    step(dialog);
  }
  if (!dialog.HasEnded()) {
    // Left open, a modal dialog would keep its caller waiting after the script has run out.
    Problem(dialog, "still open after its script; closed with Cancel");
    dialog.CloseDialog(IDCANCEL);
  }
}
