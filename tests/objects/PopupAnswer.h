#pragma once
// Answers an object's pop-up menu as a user would with the keyboard, for tests that open one.

#include "objects/ObjectMenus.h"

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// Chooses action: into the sub-menu that holds it, then Enter.
inline void ChooseFromMenu(QMenu& menu, QAction* action) {
  for (QAction* item : menu.actions()) {
    QMenu* sub = QMenu::menuInAction(item);
    if (item == action) {
      menu.setActiveAction(item);
      QTest::keyClick(&menu, Qt::Key_Return);
      return;
    }
    if (sub && FindMenuCommand(*sub, MenuCommand(action)) == action) {
      menu.setActiveAction(item);
      QTest::keyClick(&menu, Qt::Key_Right);
      ChooseFromMenu(*sub, action);
      return;
    }
  }
}

// Answers the next pop-up menu once it shows: looks at it, then picks the command (0: closes it).
inline void AnswerPopup(std::function<int(QMenu&)> look) {
  QTimer::singleShot(0, [look] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    const int command = look(*menu);
    if (QAction* action = command ? FindMenuCommand(*menu, command) : nullptr)
      ChooseFromMenu(*menu, action);
    else
      menu->close();
  });
}

// The menu's items as they read, "-" for a separator.
inline QStringList MenuTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* a : menu.actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}
