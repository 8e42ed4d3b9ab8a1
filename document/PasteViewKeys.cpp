// The canvas worked by keyboard alone: Tab and Shift+Tab choose the next or the previous object in
// stacking order (moving and sizing with the arrow keys, and Escape, are the label window's
// commands), Enter edits the chosen object, and the menu key or Shift+F10 opens the object's pop-up
// menu at its corner.

#include "document/CanvasAccessible.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

namespace {

bool OpensMenu(const QKeyEvent* event) {
  return event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

}  // namespace

bool TPasteView::event(QEvent* event) {
  // Tab stays on the canvas, where it walks the objects instead of leaving for the next control.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::ShiftModifier;
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

void TPasteView::keyPressEvent(QKeyEvent* event) {
  if (!Shown) return QWidget::keyPressEvent(event);
  const int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    ChooseNext(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
  } else if (OpensMenu(event) && Shown->Selected) {
    Shown->Selected->PropertiesMenu();
    if (Shown) Shown->Checkpoint();
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Shown->Selected) {
    Shown->Selected->EditAction();
    if (Shown) Shown->Checkpoint();
  } else {
    return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void TPasteView::ChooseNext(bool forward) {
  std::vector<TLabObjWindow*> objects;
  for (TWindowsObject* window : Shown->StackingOrder())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(window); obj && obj->HasWindow()) objects.push_back(obj);
  if (objects.empty()) return;
  const auto at = std::find(objects.begin(), objects.end(), Shown->Selected);
  const int count = int(objects.size());
  int index = forward ? 0 : count - 1;
  if (at != objects.end()) index = (int(at - objects.begin()) + (forward ? 1 : count - 1)) % count;
  Shown->Select(objects[size_t(index)]);
}

void TPasteView::SelectionShown() {
  update();
  if (!QAccessible::isActive() || !Shown || !Shown->Selected) return;
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(this);
  if (!canvas) return;
  if (QAccessibleInterface* chosen = canvas->focusChild()) {
    QAccessibleEvent focus(chosen, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}
