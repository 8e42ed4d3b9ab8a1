#pragma once
// Whether each command can be chosen now and whether it is checked, kept in one place so that a
// menu item and the speed button of the same command always agree. Menu items and buttons are
// attached once; setting a command's state updates every control that carries it, and a
// sub-menu can be chosen while any of its commands can.

#include <QList>
#include <QPointer>
#include <map>

class QAbstractButton;
class QAction;
class QMenu;

class TCommandState {
public:
  // Every action of the menu and its sub-menus follows the state of the command it carries.
  void AttachMenu(QMenu* menu);
  void AttachButton(QAbstractButton* button, int command);

  void Enable(int command, bool enable);
  void Check(int command, bool checked);
  // Commands never set are enabled and unchecked.
  bool IsEnabled(int command) const;
  bool IsChecked(int command) const;

private:
  struct TState {
    bool Enabled = true;
    bool Checked = false;
  };
  void Apply(int command);
  void ApplySubMenus();

  std::map<int, TState> States;
  std::multimap<int, QPointer<QAction>> Actions;
  std::multimap<int, QPointer<QAbstractButton>> Buttons;
  QList<QPointer<QMenu>> Menus;
};
