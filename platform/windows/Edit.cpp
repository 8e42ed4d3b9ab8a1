/*
 * Ties an edit control of a dialog to its length limit, its validator and its bytes in a transfer
 * record. Line and Multi are casts of the same widget, so at most one is set, and the methods
 * branch on them. The widget calls back through its hooks: Tab reaches TabAccepted, a lost focus
 * FocusLeft and, in a single-line edit, a typed character InputAccepted. Transfer offers the work
 * to the validator first and otherwise copies plain text.
 */
#include "platform/windows/Edit.h"

#include "platform/windows/Dialog.h"
#include "platform/windows/DialogBuilder.h"
#include "platform/windows/EditWidgets.h"
#include "platform/windows/Validator.h"
#include "stream/StoredText.h"

#include <QTextCursor>
#include <algorithm>
#include <cstring>

namespace {

// A length of 7 allows 6 characters beside the terminating zero; 0 and 1 give QLineEdit's usual
// maximum.
int LineLimit(int textLength) { return textLength > 1 ? textLength - 1 : 32767; }

// A text the program set beyond the limit (see SetText) leaves room for no more than itself;
// once the user has shortened it, the limit binds again.
void Retighten(TLineEditWidget* line, int limit) {
  // With a limit of 6 and a program text of 9, deleting one character lowers the maximum to 8, and
  // so on down to 6. It is not raised here.
  const int room = std::max(limit, int(line->text().size()));
  if (room >= line->maxLength()) return;
  const int cursor = line->cursorPosition();
  line->setMaxLength(room);
  line->setCursorPosition(cursor);
}

}  // namespace

TEdit::TEdit(TDialog* parent, int id, int textLength)
    : TControl(parent, id, parent->BindItem(id, TControlKind::Edit)), TextLen(textLength) {
  Line = dynamic_cast<TLineEditWidget*>(Widget());
  Multi = dynamic_cast<TMultiLineEditWidget*>(Widget());
  // The multi-line widget takes 0 as no limit, so lengths of 0 and 1 leave it unbounded.
  const int limit = textLength > 0 ? textLength - 1 : 0;
  if (Line) {
    Line->setMaxLength(LineLimit(textLength));
    Line->Hooks = {[this](QString& text) { return InputAccepted(text); }, [this] { return TabAccepted(); },
                   [this](QWidget* to) { FocusLeft(to); }};
    // textEdited comes from user edits, not from setText, so the wider limit made by SetText lasts
    // until the user changes something. The lambda holds the widget and not this, as the widget
    // may outlive the edit object.
    QObject::connect(Line, &QLineEdit::textEdited, Line,
                     [line = Line, textLength] { Retighten(line, LineLimit(textLength)); });
  }
  if (Multi) {
    Multi->SetMaxLength(limit);
    Multi->Hooks = {nullptr, [this] { return TabAccepted(); }, [this](QWidget* to) { FocusLeft(to); }};
  }
}

TEdit::~TEdit() {
  // The widget outlives this object by a little when the dialog goes: it must not call back.
  if (Line) Line->Hooks = {};
  if (Multi) Multi->Hooks = {};
}

QString TEdit::GetText() const {
  if (Multi) return Multi->Text();
  return Line ? Line->text() : QString();
}

void TEdit::SetText(const QString& text) {
  if (Multi) Multi->SetText(text);
  if (Line) {
    // The maximum has to be raised before the text is set, or QLineEdit would cut the text.
    Line->setMaxLength(std::max(LineLimit(TextLen), int(text.size())));
    Line->setText(text);
  }
}

void TEdit::SetSelection(int start, int end) {
  if (Line) Line->setSelection(start, end - start);
  if (Multi) {
    QTextCursor cursor = Multi->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Multi->setTextCursor(cursor);
  }
}

void TEdit::SetReadOnly(bool readOnly) {
  if (Line) Line->setReadOnly(readOnly);
  if (Multi) Multi->setReadOnly(readOnly);
}

bool TEdit::IsReadOnly() const {
  if (Multi) return Multi->isReadOnly();
  return Line && Line->isReadOnly();
}

void TEdit::SetValidator(std::unique_ptr<TValidator> validator) { Validator = std::move(validator); }

bool TEdit::IsValid(bool reportError) {
  if (!Validator) return true;
  return reportError ? Validator->Valid(GetText()) : Validator->IsValid(GetText());
}

bool TEdit::CanClose() {
  // A disabled edit is passed over before IsValid can show a message about text the user could not
  // correct.
  if (!Validator || !IsWindowEnabled() || IsValid(true)) return true;
  SetFocus();
  return false;
}

size_t TEdit::Transfer(void* buffer, TTransferDirection direction) {
  if (Validator) {
    QString text = GetText();
    // A size of 0 means the validator leaves the transfer to the code below.
    const size_t size = Validator->Transfer(text, buffer, direction);
    if (size > 0) {
      if (direction == TTransferDirection::Set) SetText(text);
      return size;
    }
  }
  // At least one byte, which leaves room for the zero. A direction other than Get or Set just
  // returns this size.
  const size_t size = size_t(std::max(TextLen, 1));
  auto* bytes = static_cast<char*>(buffer);
  if (direction == TTransferDirection::Get) {
    // The text and its terminating zero; the bytes after it stay as they were.
    const QByteArray text = ToStoredText(GetText(), int(size) - 1);
    std::memcpy(bytes, text.constData(), size_t(text.size()));
    bytes[text.size()] = '\0';
  } else if (direction == TTransferDirection::Set) {
    // The search for the zero stops at size - 1, so a field without one is not read past its end.
    SetText(FromStoredText(QByteArray(bytes, int(strnlen(bytes, size - 1)))));
  }
  return size;
}

bool TEdit::InputAccepted(QString& text) {
  // The widget counts characters; text beyond Windows-1252 takes more bytes of the record each.
  if (TextLen > 1 && !FitsCp1252(text) && StoredTextSize(text) > TextLen - 1) return false;
  return !Validator || Validator->IsValidInput(text, false);
}

bool TEdit::TabAccepted() { return IsValid(true); }

void TEdit::FocusLeft(QWidget* newFocus) {
  // Nothing is asked when the focus leaves the program, or while an earlier request is pending,
  // which would otherwise be joined by a second.
  if (!Validator || !newFocus || newFocus == Widget() || Parent()->ValidationPending()) return;
  if (!Parent()->isVisible() || Parent()->HasEnded()) return;
  const int id = ControlIdOf(newFocus);
  if (id == IDOK || id == IDCANCEL) return;
  // Posted, not handled on the spot, because a message shown now would interfere with the focus
  // change in progress.
  if (!IsValid(false)) Parent()->PostValidationRequest(this);
}
