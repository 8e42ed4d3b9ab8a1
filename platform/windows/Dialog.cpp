/*
 * Runs a dialog from template to result. Building fills Items with the template's widgets, and the
 * control objects made afterwards join ControlList, whose order is the layout of the transfer
 * record. A failure on the way is kept in CreationProblem and stops the dialog at CheckCreatable,
 * which ExecDialog, RunModal and Create pass before anything is set up. Once it runs,
 * notifications arrive at OnCommand, and Ok or Cancel ends it through done, which keeps the result
 * for RunModal to return.
 */
#include "platform/windows/Dialog.h"

#include "platform/windows/Edit.h"
#include "platform/windows/EditWidgets.h"
#include "platform/windows/ModalDriver.h"
#include "platform/windows/Validator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtDebug>

namespace {

QString KindName(TControlKind kind) {
  switch (kind) {
    case TControlKind::Static: return "static";
    case TControlKind::Edit: return "edit";
    case TControlKind::CheckBox: return "check box";
    case TControlKind::RadioButton: return "radio button";
    case TControlKind::PushButton: return "push button";
    case TControlKind::GroupBox: return "group box";
    case TControlKind::ListBox: return "list box";
    case TControlKind::ComboBox: return "combo box";
  }
  return "control";
}

// Stands in for a control the template lacks, so that the control object still works.
QWidget* StandIn(TControlKind kind, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (kind) {
    case TControlKind::Static: widget = new QLabel(parent); break;
    case TControlKind::Edit: widget = new TLineEditWidget(parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(parent); break;
    case TControlKind::RadioButton: widget = new QRadioButton(parent); break;
    case TControlKind::PushButton: widget = new QPushButton(parent); break;
    case TControlKind::GroupBox: widget = new QGroupBox(parent); break;
    case TControlKind::ListBox: widget = new QListWidget(parent); break;
    case TControlKind::ComboBox: widget = new QComboBox(parent); break;
  }
  // It is in no layout, and would otherwise appear over the dialog's other controls.
  widget->hide();
  return widget;
}

bool IsEnter(const QKeyEvent* event) {
  // The keypad's Enter carries KeypadModifier by itself; with Shift, Ctrl or Alt the key is not
  // taken as Enter.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  return plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

}  // namespace

TDialog::TDialog(QWidget* parent, const QString& templateName) : QDialog(parent), Template(templateName) {
  const TDialogTemplate* found = FindDialogTemplate(templateName);
  if (!found) {
    CreationProblem = QString("no dialog template \"%1\"").arg(templateName);
    return;
  }
  Build(*found);
}

TDialog::TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate, const QString& templateName)
    : QDialog(parent), Template(templateName) {
  Build(dialogTemplate);
}

TDialog::~TDialog() {
  // Control objects first: their widgets are still there while they go.
  ControlList.clear();
}

void TDialog::Build(const TDialogTemplate& dialogTemplate) {
  Items = BuildDialogTemplate(dialogTemplate, *this, [this](int id, int code) { OnCommand(id, code); });
}

// The first item with the id decides: if 101 is a static and a later 101 an edit, asking for the
// edit fails.
QWidget* TDialog::BindItem(int id, TControlKind kind) {
  for (const TDialogItem& item : Items) {
    if (item.Id != id) continue;
    if (item.Kind == kind) return item.Widget;
    break;
  }
  // Only the first problem is kept, since later ones often follow from it.
  if (IsValid()) CreationProblem = QString("dialog \"%1\" has no %2 with id %3").arg(Template, KindName(kind)).arg(id);
  return StandIn(kind, this);
}

// Add a control once only: each entry deletes its control.
void TDialog::AddControl(TControl* control) { ControlList.emplace_back(control); }

void TDialog::SetTransferBuffer(void* record, size_t size) {
  Buffer = record;
  BufferSize = size;
}

size_t TDialog::TransferSize() const {
  size_t size = 0;
  for (const auto& control : ControlList) size += control->Transfer(nullptr, TTransferDirection::Size);
  return size;
}

// Each control reports the bytes it took, and the next one starts there. Two check boxes with a
// static between them use offsets 0 and 2, as the static takes 0 bytes. The size of the record is
// not checked here but in CheckCreatable.
void TDialog::TransferData(TTransferDirection direction) {
  if (!Buffer || direction == TTransferDirection::Size) return;
  auto* at = static_cast<char*>(Buffer);
  for (const auto& control : ControlList) at += control->Transfer(at, direction);
}

bool TDialog::CheckCreatable() {
  // Compared this late so that controls and record may be given in either order. Three check boxes
  // take 6 bytes, so a record of 8 is refused; without a record there is nothing to compare.
  if (IsValid() && Buffer && TransferSize() != BufferSize)
    CreationProblem = QString("dialog \"%1\" has a transfer record of %2 bytes; its controls take %3")
                          .arg(Template)
                          .arg(BufferSize)
                          .arg(TransferSize());
  if (!IsValid()) qWarning().noquote() << "Tagwright: cannot create" << CreationProblem;
  return IsValid();
}

bool TDialog::Prepare() {
  if (!CheckCreatable()) return false;
  // Reset before the setup, so that a dialog object can run again and a CloseDialog made during
  // the setup is still seen by RunModal.
  Ended = false;
  SetupWindow();
  return true;
}

int TDialog::RunModal(const std::function<void()>& whenShown) {
  if (!Prepare()) return IDCANCEL;
  if (Ended) return EndResult;  // ended during its setup
  // The timer can fire only once exec's event loop is running, and by then the dialog is shown.
  if (whenShown) QTimer::singleShot(0, this, whenShown);
  exec();
  return EndResult;
}

int TDialog::ExecDialog() {
  // Checked before a driver is asked, so a driver is not handed a dialog that cannot be created.
  if (!CheckCreatable()) return IDCANCEL;
  if (TModalDriver* driver = TModalDriver::Current()) return driver->RunDialog(*this);
  TModalRecord request;
  request.Kind = TModalKind::Dialog;
  request.Owner = parentWidget();
  request.TemplateName = Template;
  request.Caption = windowTitle();
  // When this returns true the dialog is neither set up nor shown.
  if (ReportUndriven(request)) return IDCANCEL;
  return RunModal();
}

bool TDialog::Create() {
  if (!Prepare()) return false;
  show();
  return true;
}

void TDialog::CloseDialog(int result) { done(result); }

void TDialog::done(int result) {
  // Set before the base call, which hides the dialog and emits its signals, so that code run from
  // those already finds HasEnded true.
  Ended = true;
  EndResult = result;
  QDialog::done(result);
}

// An override finds the record's values in the controls only after calling this version.
void TDialog::SetupWindow() {
  for (const auto& control : ControlList) control->SetupWindow();
  TransferData(TTransferDirection::Set);
}

bool TDialog::CanClose() {
  for (const auto& control : ControlList)
    if (!control->CanClose()) return false;
  return true;
}

void TDialog::Ok() {
  if (!CanClose()) return;
  // Copied before the dialog closes, so the record is filled when ExecDialog returns. A refusal
  // above leaves both the record and the open dialog as they were.
  TransferData(TTransferDirection::Get);
  CloseDialog(IDOK);
}

void TDialog::Cancel() { CloseDialog(IDCANCEL); }

void TDialog::OnCommand(int id, int notifyCode) {
  // Ids 1 and 2 may send other codes too: a list box with id 1 reports a selection as code 1,
  // which must not run Ok.
  if (notifyCode != BN_CLICKED) return;
  if (id == IDOK) Ok();
  if (id == IDCANCEL) Cancel();
}

// Goes through OnCommand so that a subclass handling IDCANCEL also gets Esc. If it does not end
// the dialog, the dialog stays open, as QDialog::reject is not called.
void TDialog::reject() { OnCommand(IDCANCEL, BN_CLICKED); }

void TDialog::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(event)) {
    QDialog::keyPressEvent(event);
    return;
  }
  // The default button (the focused push button while one has the focus); without one the old
  // dialogs sent OK all the same.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (!button->isDefault() || !button->isVisible()) continue;
    // A disabled default button still uses up the key: nothing is clicked and OK is not sent.
    if (button->isEnabled()) button->click();
    return;
  }
  OnCommand(IDOK, BN_CLICKED);
}

TControl* TDialog::Control(int id) const {
  for (const auto& control : ControlList)
    if (control->GetId() == id) return control.get();
  return nullptr;
}

QWidget* TDialog::GetDlgItem(int id) const {
  for (const TDialogItem& item : Items)
    if (item.Id == id) return item.Widget;
  return nullptr;
}

QString TDialog::GetDlgItemText(int id) const {
  QWidget* widget = GetDlgItem(id);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  // Qt separates lines with "\n" alone; callers get "\r\n", and SetDlgItemText turns it back.
  if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) return multi->toPlainText().replace('\n', "\r\n");
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  return QString();
}

void TDialog::SetDlgItemText(int id, const QString& text) {
  // A bound edit takes the text through its control object; the casts below serve the rest. A list
  // box or an unknown id matches none of them and is left alone.
  if (auto* edit = ControlAs<TEdit>(id)) return edit->SetText(text);
  QWidget* widget = GetDlgItem(id);
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) multi->setPlainText(QString(text).replace("\r\n", "\n"));
  if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(text);
  // Has no effect on a combo box that is not editable.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setEditText(text);
}

int TDialog::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
  return button && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TDialog::CheckDlgButton(int id, int state) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id))) button->setChecked(state != BF_UNCHECKED);
}

void TDialog::EnableDlgItem(int id, bool enable) {
  if (QWidget* widget = GetDlgItem(id)) widget->setEnabled(enable);
}

void TDialog::ShowDlgItem(int id, bool show) {
  if (QWidget* widget = GetDlgItem(id)) widget->setVisible(show);
}

void TDialog::PostValidationRequest(TEdit* edit) {
  if (PendingEdit) return;
  PendingEdit = edit;
  // Waits for the event loop, so the focus change in progress finishes before the focus is moved
  // back. With this as context, the call is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this] { ValidationRequested(); });
}

void TDialog::ValidationRequested() {
  TEdit* edit = PendingEdit;
  // A dialog that has ended since has nothing to put right.
  if (edit && isVisible() && !Ended) {
    edit->SetFocus();
    if (TValidator* validator = edit->GetValidator()) validator->Error();
  }
  // Cleared last: focus changes caused by SetFocus or Error would otherwise be able to post a new
  // request.
  PendingEdit = nullptr;
}
