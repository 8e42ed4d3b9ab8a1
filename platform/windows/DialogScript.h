#pragma once
// A modal driver's answer for one dialog (platform/ModalDriver.h).

#include <QString>
#include <Qt>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TDialog;
class TModalDriver;

// The steps a person takes in one dialog, run in order once it shows. Each step acts on the
// control's widget as a person would, then lets pending events run.
class TDialogScript {
public:
  TDialogScript(TModalDriver& driver, const QString& templateName);

  // Clicks into the control (caret at the end of its text) and types text key by key.
  TDialogScript& Type(int id, const QString& text);
  // Clicks into the control, selects all and deletes it.
  TDialogScript& Clear(int id);
  // Clear, then Type.
  TDialogScript& Retype(int id, const QString& text);
  // Clicks into the control and pastes text with Ctrl+V (through the clipboard): no keystroke checks.
  TDialogScript& Paste(int id, const QString& text);
  // Keys to whatever has the focus: characters typed, or one key with modifiers.
  TDialogScript& Keys(const QString& text);
  TDialogScript& Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  TDialogScript& Tab() { return Key(Qt::Key_Tab); }
  // Moves the focus to the control, as a click would.
  TDialogScript& Focus(int id);
  // Clicks a push button, check box or radio button: the focus goes to it first, as with the mouse.
  TDialogScript& Press(int id);
  TDialogScript& Ok();
  TDialogScript& Cancel();
  // Picks a list box or combo box entry, as a user would (the dialog is notified).
  TDialogScript& Select(int id, int index);
  TDialogScript& Select(int id, const QString& entry);
  // Anything else, such as checking the dialog's state while it is open.
  TDialogScript& Do(std::function<void(TDialog&)> step);

  const QString& TemplateName() const { return Template; }
  void Run(TDialog& dialog);

private:
  using TStep = std::function<void(TDialog&)>;
  TDialogScript& Add(const QString& what, TStep step);
  QWidget* Widget(TDialog& dialog, int id, const QString& what);
  bool FocusOn(TDialog& dialog, int id, const QString& what);
  void SelectEntry(TDialog& dialog, int id, int index, const QString& what);
  void Problem(const TDialog& dialog, const QString& problem);

  TModalDriver& Driver;
  QString Template;
  std::vector<std::pair<QString, TStep>> Steps;
};
