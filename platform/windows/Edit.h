#pragma once
// Edit controls. The text takes at most textLength - 1 characters (the old buffer size with its
// terminating zero); in a transfer record the edit takes textLength bytes of zero-terminated
// Windows-1252 text. An edit owns its validator, which is asked:
//   - for each character typed into a single-line edit (IsValidInput; refused: nothing changes);
//   - on Tab (IsValid with Error; refused: the focus stays);
//   - when the focus leaves for a control other than OK (1) or Cancel (2): IsValid without a
//     message; when that fails the dialog, once the focus has moved, puts it back here and calls
//     Error;
//   - by CanClose when OK is pressed, if the edit is enabled (IsValid with Error; refused: the
//     edit takes the focus).

#include "platform/windows/Controls.h"

#include <memory>

class TValidator;
class TLineEditWidget;
class TMultiLineEditWidget;

class TEdit : public TControl {
public:
  TEdit(TDialog* parent, int id, int textLength);
  ~TEdit() override;

  int TextLength() const { return TextLen; }
  bool IsMultiLine() const { return Multi != nullptr; }
  // Lines separated by CR LF.
  QString GetText() const;
  // No validator is asked. A single-line edit shows the whole text, as the old control did for
  // the program's own text (a measurement of 100.00005 in a box of 7); the limit binds only what
  // the user types or pastes. A multi-line edit cuts the text to its limit.
  void SetText(const QString& text);
  void Clear() { SetText(QString()); }
  int GetTextLen() const { return int(GetText().size()); }
  void SetSelection(int start, int end);
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const;

  // Replaces (and destroys) the previous validator.
  void SetValidator(std::unique_ptr<TValidator> validator);
  TValidator* GetValidator() const { return Validator.get(); }
  // True without a validator; with reportError the validator's Error runs on failure.
  bool IsValid(bool reportError);

  bool CanClose() override;
  size_t Transfer(void* buffer, TTransferDirection direction) override;

private:
  bool InputAccepted(QString& text);
  bool TabAccepted();
  void FocusLeft(QWidget* newFocus);

  int TextLen;
  TLineEditWidget* Line = nullptr;
  TMultiLineEditWidget* Multi = nullptr;
  std::unique_ptr<TValidator> Validator;
};
