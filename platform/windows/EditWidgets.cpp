/*
 * Adds an edit object's checks to Qt's two text widgets by overriding their key, focus and paste
 * handling. The single-line widget lets QLineEdit apply a typed character, then asks InputAccepted
 * about the result and undoes it on refusal. The multi-line widget works the other way round,
 * counting beforehand what the text would take and inserting what fits. Both ask TabAccepted
 * before the focus moves on and call FocusLeft after it has gone; a hook that is not set checks
 * nothing.
 */
#include "platform/windows/EditWidgets.h"

#include "stream/StoredText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// Line breaks as "\n", the way the widget holds them.
QString Normalised(QString text) {
  // Pairs go first; otherwise "a\r\nb" would end up with two line breaks.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

// What the text takes in its transfer record: its stored form, line breaks as CR LF.
int CrLfLength(const QString& text) { return StoredTextSize(text) + int(text.count('\n')); }

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

bool IsTypedCharacter(const QKeyEvent* event) {
  if (event->text().isEmpty()) return false;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // Keys such as Backspace and Escape can carry a control character as text, which this rules out.
  // The second test admits characters that isPrint refuses, such as the soft hyphen (0xAD) and
  // surrogate halves.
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
  // A key that changed nothing, as in a full or read-only field, is not put to the hook.
  if (text() == oldText) return;
  QString newText = text();
  if (Hooks.InputAccepted(newText)) {
    // The hook may rewrite the text it is given; its version then replaces what was typed.
    if (newText != text()) setText(newText);
    return;
  }
  setText(oldText);
  // setText loses cursor and selection, so both are rebuilt. A cursor at the start means a
  // backward selection: start 2 and length 3 are restored as setSelection(5, -3), which leaves the
  // cursor at 2 again.
  if (selLength == 0)
    setCursorPosition(oldCursor);
  else if (oldCursor == selStart)
    setSelection(selStart + selLength, -selLength);
  else
    setSelection(selStart, selLength);
}

void TLineEditWidget::keyPressEvent(QKeyEvent* event) {
  // Deletions and shortcuts, Ctrl+V among them, take the other branch and are not checked here.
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
  // True tells Qt that the Tab has been dealt with, so the focus stays; false would pass the key
  // on to the parent.
  if (Hooks.TabAccepted && !Hooks.TabAccepted()) return true;
  return QLineEdit::focusNextPrevChild(next);
}

void TLineEditWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (Hooks.FocusLeft) Hooks.FocusLeft(QApplication::focusWidget());
}

TMultiLineEditWidget::TMultiLineEditWidget(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), WantReturn(wantReturn) {
  // Tab then reaches focusNextPrevChild and its hook instead of being inserted as a character.
  setTabChangesFocus(true);
}

QString TMultiLineEditWidget::Text() const {
  QString text = toPlainText();
  text.replace('\n', "\r\n");
  return text;
}

void TMultiLineEditWidget::SetText(const QString& text) {
  QString plain = Normalised(text);
  // Cutting happens while a break is a single "\n", so no lone CR can remain: "ab\r\ncd" counts 6,
  // and a limit of 4 keeps "ab" with its break.
  if (MaxLength > 0)
    while (CrLfLength(plain) > MaxLength) plain.chop(1);
  setPlainText(plain);
}

bool TMultiLineEditWidget::Fits(const QString& inserted) const {
  if (MaxLength <= 0) return true;
  const QTextCursor cursor = textCursor();
  QString after = toPlainText();
  // The selection is taken out of the count, so a full edit still accepts a replacement of the
  // same size.
  after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
  return CrLfLength(after) <= MaxLength;
}

void TMultiLineEditWidget::InsertLimited(const QString& text) {
  // The whole text is tried first; if it is too long, the longest leading part that fits goes in.
  const bool whole = Fits(text);
  QString fitting = whole ? text : QString();
  for (qsizetype i = 0; !whole && i < text.size();) {
    // A character outside the first plane is two halves that go in together.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    if (!Fits(fitting + text.mid(i, length))) break;
    fitting += text.mid(i, length);
    i += length;
  }
  // Inserting an empty string would still delete the selection, so nothing is done when no
  // character fits.
  if (!fitting.isEmpty()) textCursor().insertText(fitting);
}

void TMultiLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    if (!WantReturn && !(event->modifiers() & Qt::ControlModifier)) {
      event->ignore();  // on to the dialog, which presses its default button
      return;
    }
    // Reached with WantReturn or Ctrl; the break needs room for two characters.
    if (!isReadOnly()) InsertLimited("\n");
    return;
  }
  if (IsTypedCharacter(event) && !isReadOnly() && !Fits(event->text())) return;
  QPlainTextEdit::keyPressEvent(event);
}

void TMultiLineEditWidget::insertFromMimeData(const QMimeData* source) {
  // Qt brings both pasted and dropped text through here, so neither gets round the limit.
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
