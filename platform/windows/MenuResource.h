#pragma once
// Menus as the old resource file held them: items with a text and a command number, sub-menus
// and separators. Built into Qt menus whose actions carry their command number.

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

struct TMenuItem {
  QString Text;  // with "&" before the mnemonic
  int Command = 0;
  std::vector<TMenuItem> Items;  // not empty: a sub-menu (Command unused)

  bool IsSeparator() const { return Text.isEmpty() && Command == 0 && Items.empty(); }
  bool IsPopup() const { return !Items.empty(); }
};

inline TMenuItem MenuItem(const QString& text, int command) { return TMenuItem{text, command, {}}; }
inline TMenuItem Popup(const QString& text, std::vector<TMenuItem> items) {
  return TMenuItem{text, 0, std::move(items)};
}
inline TMenuItem MenuSeparator() { return TMenuItem{}; }

// A menu resource: its top-level items (a menu bar's pop-ups, or the one pop-up of a pop-up menu).
struct TMenuResource {
  int Id = 0;
  std::vector<TMenuItem> Items;
};

// Appends the items (and their sub-menus, owned by the menus they hang from).
void BuildMenu(QMenu& menu, const std::vector<TMenuItem>& items);
void BuildMenuBar(QMenuBar& bar, const std::vector<TMenuItem>& items);

// An action made by hand (not from a resource) carries its command too.
void SetMenuCommand(QAction* action, int command);
// The command an action carries; 0 for sub-menus, separators and foreign actions.
int MenuCommand(const QAction* action);
// The first action with that command, sub-menus included; null when there is none.
QAction* FindMenuCommand(const QMenu& menu, int command);
// CheckMenuItem: a check mark on the command's item, or none.
void CheckMenuCommand(QMenu& menu, int command, bool checked);
