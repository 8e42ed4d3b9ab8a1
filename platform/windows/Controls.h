#pragma once
// Control objects of a dialog: each is bound by id to a control of the dialog's template, made
// in the dialog's constructor in the order its transfer record follows, and owned by the dialog:
//   NameEdit = new TEdit(this, 301, 80);
// Statics, buttons and group boxes take no part in a transfer; a check box or radio button
// takes a 16-bit word, 1 on, 0 off. Edits are in platform/Edit.h, list and combo boxes in
// platform/ListControls.h.

#include <QString>
#include <cstddef>

class QWidget;
class QAbstractButton;
class QGroupBox;
class QLabel;
class TDialog;

enum class TTransferDirection { Get, Set, Size };

// Notification codes a dialog's OnCommand receives with the control id.
constexpr int BN_CLICKED = 0;
constexpr int EN_CHANGE = 0x0300;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_EDITCHANGE = 5;

// Check states
constexpr int BF_UNCHECKED = 0;
constexpr int BF_CHECKED = 1;

class TControl {
public:
  // Joins the dialog's control list; the dialog owns it from then on.
  TControl(TDialog* parent, int id, QWidget* widget);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int GetId() const { return Id; }
  TDialog* Parent() const { return Dialog; }
  QWidget* Widget() const { return Window; }

  // Runs when the dialog is set up, before the transfer record is copied in.
  virtual void SetupWindow() {}
  virtual bool CanClose() { return true; }
  // Copies between the control and its field of the record; Size asks how many bytes the field
  // takes (0: the control takes no part). Returns that size.
  virtual size_t Transfer(void* buffer, TTransferDirection direction) { return 0; }

  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  void ShowWindow(bool show);
  bool IsWindowVisible() const;
  void SetFocus();

private:
  TDialog* Dialog;
  int Id;
  QWidget* Window;  // owned by the dialog's window
};

class TStatic : public TControl {
public:
  TStatic(TDialog* parent, int id, int textLength);
  QString GetText() const;
  void SetText(const QString& text);
  int TextLength() const { return TextLen; }

private:
  QLabel* Label() const;
  int TextLen;
};

class TButton : public TControl {
public:
  TButton(TDialog* parent, int id);
  QString GetText() const;
  void SetText(const QString& text);
};

class TGroupBox : public TControl {
public:
  TGroupBox(TDialog* parent, int id);
  QString GetText() const;
  void SetText(const QString& text);

private:
  QGroupBox* Box() const;
};

class TCheckBox : public TControl {
public:
  TCheckBox(TDialog* parent, int id);
  int GetCheck() const;  // BF_CHECKED or BF_UNCHECKED
  // Sets this button only; the others of a radio group keep their state.
  void SetCheck(int state);
  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }
  void Toggle();
  QString GetText() const;
  size_t Transfer(void* buffer, TTransferDirection direction) override;

protected:
  TCheckBox(TDialog* parent, int id, QWidget* widget);
  QAbstractButton* Button() const;
};

// Clicking one of a group turns the others off; SetCheck does not.
class TRadioButton : public TCheckBox {
public:
  TRadioButton(TDialog* parent, int id);
};
