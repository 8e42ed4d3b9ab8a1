#pragma once
// Dialogs in the old library's manner, on QDialog. A dialog object is made on a template by name
// (platform/DialogTemplate.h); its constructor binds control objects to the template's controls
// in the order of its transfer record:
//
//   TSerialDialog::TSerialDialog(QWidget* parent, const QString& name, TSerialRecord* record)
//       : TCentredDialog(parent, name) {
//     (new TEdit(this, 101, 3))->SetValidator(std::make_unique<TBeepRangeValidator>(1, 10));
//     (new TEdit(this, 102, 11))->SetValidator(std::make_unique<TBeepRangeValidator>(0, 2147483647));
//     new TCheckBox(this, 201);
//     SetTransferBuffer(record);
//   }
//
// ExecDialog then sets the dialog up (SetupWindow: the controls' own setup, then the record
// copied in), runs it modally and returns the id of the button that ended it. OK asks CanClose
// of every control in order and copies the controls back into the record only when all agree;
// Cancel checks nothing and copies nothing. A dialog whose template or controls are missing
// cannot be created: ExecDialog returns IDCANCEL at once.

#include "platform/windows/Controls.h"
#include "platform/windows/DialogBuilder.h"
#include "platform/windows/MessageBox.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class TEdit;

class TDialog : public QDialog {
public:
  TDialog(QWidget* parent, const QString& templateName);
  // A template of its own, registered nowhere.
  TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate, const QString& templateName = QString());
  ~TDialog() override;

  const QString& TemplateName() const { return Template; }
  bool IsValid() const { return CreationProblem.isEmpty(); }
  // Why the dialog cannot be created; empty when it can.
  const QString& Problem() const { return CreationProblem; }

  // The record, a packed struct laid out as the controls take their fields. Its size must match
  // what the controls take, or the dialog cannot be created.
  void SetTransferBuffer(void* record, size_t size);
  template <class T>
  void SetTransferBuffer(T* record) {
    SetTransferBuffer(record, sizeof(T));
  }
  size_t TransferSize() const;
  // Get: controls to record; Set: record to controls. Nothing without a record.
  void TransferData(TTransferDirection direction);

  // Modal run; the id of the button that ended it, IDCANCEL when the dialog cannot be created.
  int ExecDialog();
  // Modeless: set up and shown; false when it cannot be created.
  bool Create();
  // Ends the dialog; ExecDialog returns result.
  void CloseDialog(int result);
  bool HasEnded() const { return Ended; }

  virtual void SetupWindow();
  // Every control in creation order; the first that refuses decides.
  virtual bool CanClose();
  // OK: when CanClose agrees, the record is filled from the controls and the dialog ends with IDOK.
  virtual void Ok();
  virtual void Cancel();
  // A control's notification; by default button 1 runs Ok and button 2 Cancel. Subclasses handle
  // their ids and pass the rest on.
  virtual void OnCommand(int id, int notifyCode);

  // Control objects and template controls by id (the first with that id).
  TControl* Control(int id) const;
  template <class T>
  T* ControlAs(int id) const {
    return dynamic_cast<T*>(Control(id));
  }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return ControlList; }
  QWidget* GetDlgItem(int id) const;
  QString GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const QString& text);
  int IsDlgButtonChecked(int id) const;
  void CheckDlgButton(int id, int state);
  void EnableDlgItem(int id, bool enable);
  void ShowDlgItem(int id, bool show);

  // For control objects: a control's widget from the template (a stand-in, and the dialog
  // cannot be created, when there is none of that kind), and joining the control list.
  QWidget* BindItem(int id, TControlKind kind);
  void AddControl(TControl* control);
  // For edits whose check failed as the focus left: once the focus has moved, it goes back to
  // the edit and its validator's Error runs. No other edit checks on focus loss meanwhile.
  bool ValidationPending() const { return PendingEdit != nullptr; }
  void PostValidationRequest(TEdit* edit);

  // For ExecDialog and the modal drivers: set up, then the modal loop; whenShown runs from the
  // loop once the dialog shows.
  int RunModal(const std::function<void()>& whenShown = {});

protected:
  void reject() override;  // Esc and the window's close button: as Cancel (id 2)
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Build(const TDialogTemplate& dialogTemplate);
  bool CheckCreatable();
  bool Prepare();
  void ValidationRequested();

  QString Template;
  QString CreationProblem;
  std::vector<TDialogItem> Items;
  std::vector<std::unique_ptr<TControl>> ControlList;
  void* Buffer = nullptr;
  size_t BufferSize = 0;
  bool Ended = false;
  int EndResult = IDCANCEL;
  TEdit* PendingEdit = nullptr;
};
