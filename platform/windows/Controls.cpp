#include "platform/windows/Controls.h"

#include "platform/windows/Dialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtEndian>

// The dialog's list deletes its entries, so a control must be made with new. This runs before the
// derived part exists, so AddControl may store the pointer but not call the control's overrides.
TControl::TControl(TDialog* parent, int id, QWidget* widget) : Dialog(parent), Id(id), Window(widget) {
  parent->AddControl(this);
}

TControl::~TControl() = default;

void TControl::EnableWindow(bool enable) { Window->setEnabled(enable); }

bool TControl::IsWindowEnabled() const { return Window->isEnabled(); }

void TControl::ShowWindow(bool show) { Window->setVisible(show); }

// isVisible would be false for as long as the dialog itself is not shown; isHidden tells whether
// this control was hidden.
bool TControl::IsWindowVisible() const { return !Window->isHidden(); }

void TControl::SetFocus() { Window->setFocus(Qt::OtherFocusReason); }

TStatic::TStatic(TDialog* parent, int id, int textLength)
    : TControl(parent, id, parent->BindItem(id, TControlKind::Static)), TextLen(textLength) {}

QLabel* TStatic::Label() const { return static_cast<QLabel*>(Widget()); }

QString TStatic::GetText() const { return Label()->text(); }

void TStatic::SetText(const QString& text) { Label()->setText(text); }

TButton::TButton(TDialog* parent, int id) : TControl(parent, id, parent->BindItem(id, TControlKind::PushButton)) {}

QString TButton::GetText() const { return static_cast<QAbstractButton*>(Widget())->text(); }

void TButton::SetText(const QString& text) { static_cast<QAbstractButton*>(Widget())->setText(text); }

TGroupBox::TGroupBox(TDialog* parent, int id) : TControl(parent, id, parent->BindItem(id, TControlKind::GroupBox)) {}

QGroupBox* TGroupBox::Box() const { return static_cast<QGroupBox*>(Widget()); }

QString TGroupBox::GetText() const { return Box()->title(); }

void TGroupBox::SetText(const QString& text) { Box()->setTitle(text); }

TCheckBox::TCheckBox(TDialog* parent, int id) : TCheckBox(parent, id, parent->BindItem(id, TControlKind::CheckBox)) {}

TCheckBox::TCheckBox(TDialog* parent, int id, QWidget* widget) : TControl(parent, id, widget) {}

QAbstractButton* TCheckBox::Button() const { return static_cast<QAbstractButton*>(Widget()); }

int TCheckBox::GetCheck() const { return Button()->isChecked() ? BF_CHECKED : BF_UNCHECKED; }

// setChecked does not emit clicked, so no BN_CLICKED follows.
void TCheckBox::SetCheck(int state) { Button()->setChecked(state != BF_UNCHECKED); }

void TCheckBox::Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }

QString TCheckBox::GetText() const { return Button()->text(); }

size_t TCheckBox::Transfer(void* buffer, TTransferDirection direction) {
  // A little-endian Word, as the records hold it.
  if (direction == TTransferDirection::Get) qToLittleEndian(uint16_t(GetCheck()), buffer);
  // Any nonzero word checks the button: the bytes 00 01 (256) do so as 01 00 does.
  if (direction == TTransferDirection::Set)
    SetCheck(qFromLittleEndian<uint16_t>(buffer) != 0 ? BF_CHECKED : BF_UNCHECKED);
  // Size touches no buffer, so TransferSize can pass null.
  return sizeof(uint16_t);
}

TRadioButton::TRadioButton(TDialog* parent, int id)
    : TCheckBox(parent, id, parent->BindItem(id, TControlKind::RadioButton)) {}
