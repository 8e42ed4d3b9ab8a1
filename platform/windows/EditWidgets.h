#pragma once
// The widgets behind TEdit: a single-line and a multi-line edit that give their edit object a say
// at the moments a validator is asked (a typed character, Tab, the focus leaving).

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

struct TEditHooks {
  // Asked with the text a typed character would make; false keeps the previous text and selection.
  std::function<bool(QString& text)> InputAccepted;
  // Asked when Tab would move the focus on; false keeps it here.
  std::function<bool()> TabAccepted;
  // After the focus has gone to newFocus (null: out of the program).
  std::function<void(QWidget* newFocus)> FocusLeft;
};

class TLineEditWidget : public QLineEdit {
public:
  explicit TLineEditWidget(QWidget* parent);
  TEditHooks Hooks;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // Runs the edit's own handling of a typed character; refused, it is undone.
  template <class TFn>
  void Checked(TFn type);
};

// Text is exchanged with lines separated by CR LF, which count two characters against the limit
// as they did in the old edit control. Enter presses the dialog's default button unless the edit
// wants Return; Ctrl+Enter always starts a new line.
class TMultiLineEditWidget : public QPlainTextEdit {
public:
  TMultiLineEditWidget(QWidget* parent, bool wantReturn);
  TEditHooks Hooks;

  QString Text() const;
  void SetText(const QString& text);
  void SetMaxLength(int length) { MaxLength = length; }  // 0: no limit
  int GetMaxLength() const { return MaxLength; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool focusNextPrevChild(bool next) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  bool Fits(const QString& inserted) const;  // whether inserted, in place of the selection, stays within the limit
  void InsertLimited(const QString& text);

  bool WantReturn;
  int MaxLength = 0;
};

// A character typed as text (not a control key, not a shortcut).
bool IsTypedCharacter(const QKeyEvent* event);
