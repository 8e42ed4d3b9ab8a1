/*
 * Turns menu descriptions into Qt menus and stores each command number as a dynamic property of
 * its action, where lookup and check marks find it again. BuildMenu and AddItem call each other
 * for sub-menus, so menus may nest to any depth.
 */
#include "platform/windows/MenuResource.h"

#include "platform/windows/Translate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const char* const CommandProperty = "twCommand";

void AddItem(QMenu& menu, const TMenuItem& item) {
  if (item.IsSeparator()) {
    menu.addSeparator();
    return;
  }
  if (item.IsPopup()) {
    BuildMenu(*menu.addMenu(TranslatedMenuText(item.Text)), item.Items);
    return;
  }
  SetMenuCommand(menu.addAction(TranslatedMenuText(item.Text)), item.Command);
}

}  // namespace

void BuildMenu(QMenu& menu, const std::vector<TMenuItem>& items) {
  for (const TMenuItem& item : items) AddItem(menu, item);
}

void BuildMenuBar(QMenuBar& bar, const std::vector<TMenuItem>& items) {
  for (const TMenuItem& item : items) {
    if (item.IsPopup()) {
      BuildMenu(*bar.addMenu(TranslatedMenuText(item.Text)), item.Items);
    } else if (item.IsSeparator()) {
      bar.addSeparator();
    } else {
      SetMenuCommand(bar.addAction(TranslatedMenuText(item.Text)), item.Command);
    }
  }
}

void SetMenuCommand(QAction* action, int command) {
  if (action) action->setProperty(CommandProperty, command);
}

int MenuCommand(const QAction* action) {
  if (!action) return 0;
  const QVariant command = action->property(CommandProperty);
  // An action without the property gives 0, so 0 cannot serve as a real command.
  return command.isValid() ? command.toInt() : 0;
}

// Searches depth first: a sub-menu's items come before the items that follow it in its parent.
QAction* FindMenuCommand(const QMenu& menu, int command) {
  for (QAction* action : menu.actions()) {
    if (MenuCommand(action) == command) return action;
    if (QMenu* sub = QMenu::menuInAction(action))
      if (QAction* found = FindMenuCommand(*sub, command)) return found;
  }
  return nullptr;
}

void CheckMenuCommand(QMenu& menu, int command, bool checked) {
  QAction* action = FindMenuCommand(menu, command);
  if (!action) return;
  // Qt ignores setChecked(true) on an action that is not checkable, so this comes first.
  // Unchecking a plain item leaves it plain.
  action->setCheckable(checked || action->isCheckable());
  action->setChecked(checked);
}
