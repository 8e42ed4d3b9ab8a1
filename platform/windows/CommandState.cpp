/*
 * Keeps the enabled and checked state of each command number and pushes changes to the menu
 * actions and buttons attached to it. State may be set before or after attaching, since attaching
 * applies what is already known.
 */
#include "platform/windows/CommandState.h"

#include "platform/windows/MenuResource.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

void TCommandState::AttachMenu(QMenu* menu) {
  if (!menu) return;
  // The recursion adds sub-menus as well, so ApplySubMenus reaches entries at every level.
  Menus.append(menu);
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      AttachMenu(sub);
    } else if (const int command = MenuCommand(action)) {
      Actions.emplace(command, action);
      Apply(command);
    }
  }
  ApplySubMenus();
}

void TCommandState::AttachButton(QAbstractButton* button, int command) {
  Buttons.emplace(command, button);
  Apply(command);
}

void TCommandState::Enable(int command, bool enable) {
  TState& state = States[command];
  // An unchanged state returns early, which spares the walk over all menus.
  if (state.Enabled == enable) return;
  state.Enabled = enable;
  Apply(command);
  ApplySubMenus();
}

void TCommandState::Check(int command, bool checked) {
  TState& state = States[command];
  if (state.Checked == checked) return;
  state.Checked = checked;
  Apply(command);
}

bool TCommandState::IsEnabled(int command) const {
  const auto found = States.find(command);
  // A command nobody has set counts as enabled, and in IsChecked as unchecked.
  return found == States.end() || found->second.Enabled;
}

bool TCommandState::IsChecked(int command) const {
  const auto found = States.find(command);
  return found != States.end() && found->second.Checked;
}

void TCommandState::Apply(int command) {
  const bool enabled = IsEnabled(command);
  const bool checked = IsChecked(command);
  auto [from, to] = Actions.equal_range(command);
  for (auto it = from; it != to; ++it) {
    QAction* action = it->second;
    if (!action) continue;
    action->setEnabled(enabled);
    // An action becomes checkable on its first check and stays so, which lets the next line clear
    // the mark later.
    if (checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(checked);
  }
  auto [first, last] = Buttons.equal_range(command);
  for (auto it = first; it != last; ++it)
    if (it->second) it->second->setEnabled(enabled);
}

// A sub-menu's entry greys out when none of its commands can be chosen.
void TCommandState::ApplySubMenus() {
  for (const QPointer<QMenu>& menu : Menus) {
    if (!menu) continue;
    for (QAction* action : menu->actions()) {
      QMenu* sub = action->menu();
      if (!sub) continue;
      bool any = false;
      // With commands 101 and 102 inside, disabling 101 leaves the entry usable; disabling 102 as
      // well greys it.
      for (QAction* item : sub->actions()) any = any || (MenuCommand(item) && IsEnabled(MenuCommand(item)));
      action->setEnabled(any);
    }
  }
}
