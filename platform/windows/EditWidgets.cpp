#include "platform/windows/EditWidgets.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <limits>

namespace {

// Line breaks as "\n", the way the widget holds them.
QString Normalised(QString text) {
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

int CrLfLength(const QString& text) { return int(text.size() + text.count('\n')); }

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

bool IsTypedCharacter(const QKeyEvent* event) {
  if (event->text().isEmpty()) return false;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QChar c = event->text().front();
  return c.isPrint() || c.unicode() >= 0xA0;
}

TLineEditWidget::TLineEditWidget(QWidget* parent) : QLineEdit(parent) {}

template <class TFn>
void TLineEditWidget::Checked(TFn type) {
  const QString oldText = text();
  const int oldCursor = cursorPosition();
  const int selStart = selectionStart();
  const int selLength = int(selectedText().size());
  type();
  if (text() == oldText) return;
  QString newText = text();
  if (Hooks.InputAccepted(newText)) {
    if (newText != text()) setText(newText);
    return;
  }
  setText(oldText);
  if (selLength == 0)
    setCursorPosition(oldCursor);
  else if (oldCursor == selStart)
    setSelection(selStart + selLength, -selLength);
  else
    setSelection(selStart, selLength);
}

void TLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (IsTypedCharacter(event) && Hooks.InputAccepted)
    Checked([this, event] { QLineEdit::keyPressEvent(event); });
  else
    QLineEdit::keyPressEvent(event);
}

void TLineEditWidget::inputMethodEvent(QInputMethodEvent* event) {
  // Characters composed by an input method are typed characters too.
  if (!event->commitString().isEmpty() && Hooks.InputAccepted)
    Checked([this, event] { QLineEdit::inputMethodEvent(event); });
  else
    QLineEdit::inputMethodEvent(event);
}

bool TLineEditWidget::focusNextPrevChild(bool next) {
  if (Hooks.TabAccepted && !Hooks.TabAccepted()) return true;
  return QLineEdit::focusNextPrevChild(next);
}

void TLineEditWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (Hooks.FocusLeft) Hooks.FocusLeft(QApplication::focusWidget());
}

TMultiLineEditWidget::TMultiLineEditWidget(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), WantReturn(wantReturn) {
  setTabChangesFocus(true);
}

QString TMultiLineEditWidget::Text() const {
  QString text = toPlainText();
  text.replace('\n', "\r\n");
  return text;
}

void TMultiLineEditWidget::SetText(const QString& text) {
  QString plain = Normalised(text);
  if (MaxLength > 0)
    while (CrLfLength(plain) > MaxLength) plain.chop(1);
  setPlainText(plain);
}

int TMultiLineEditWidget::Room() const {
  if (MaxLength <= 0) return std::numeric_limits<int>::max();
  const QString selected = textCursor().selection().toPlainText();
  return MaxLength - (CrLfLength(toPlainText()) - CrLfLength(selected));
}

void TMultiLineEditWidget::InsertLimited(const QString& text) {
  QString fitting;
  int room = Room();
  for (const QChar c : text) {
    const int needs = c == '\n' ? 2 : 1;
    if (needs > room) break;
    fitting += c;
    room -= needs;
  }
  if (!fitting.isEmpty()) textCursor().insertText(fitting);
}

void TMultiLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    if (!WantReturn && !(event->modifiers() & Qt::ControlModifier)) {
      event->ignore();  // on to the dialog, which presses its default button
      return;
    }
    if (!isReadOnly()) InsertLimited("\n");
    return;
  }
  if (IsTypedCharacter(event) && !isReadOnly() && CrLfLength(event->text()) > Room()) return;
  QPlainTextEdit::keyPressEvent(event);
}

void TMultiLineEditWidget::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  InsertLimited(Normalised(source->text()));
}

bool TMultiLineEditWidget::focusNextPrevChild(bool next) {
  if (Hooks.TabAccepted && !Hooks.TabAccepted()) return true;
  return QPlainTextEdit::focusNextPrevChild(next);
}

void TMultiLineEditWidget::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (Hooks.FocusLeft) Hooks.FocusLeft(QApplication::focusWidget());
}
