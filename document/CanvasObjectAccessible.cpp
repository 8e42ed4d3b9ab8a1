/*
 * Answers assistive technology's questions about one label object by reading the live object and
 * view at the moment of asking; nothing is cached. The queries about the object itself go through
 * Object() first, so a vanished object or view yields an invalid state, an empty text or an empty
 * rectangle. The window and the parent depend on the view alone and still answer after the object
 * has gone.
 */
#include "document/CanvasObjectAccessible.h"

#include "document/CanvasAccessible.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"

#include <QCoreApplication>
#include <QWidget>

TCanvasObjectAccessible::TCanvasObjectAccessible(TPasteView* view, TLabObjWindow* obj)
    : View(view), Obj(obj), Alive(obj->LifeToken()) {}

// Obj is a raw pointer and may dangle, so other methods must take the object from here: View turns
// null with the view, and Alive expires with the object.
TLabObjWindow* TCanvasObjectAccessible::Object() const { return View && !Alive.expired() ? Obj : nullptr; }

bool TCanvasObjectAccessible::isValid() const { return Object() != nullptr; }

QWindow* TCanvasObjectAccessible::window() const { return View ? View->window()->windowHandle() : nullptr; }

QAccessibleInterface* TCanvasObjectAccessible::parent() const {
  return View ? QAccessible::queryAccessibleInterface(View.data()) : nullptr;
}

QAccessible::State TCanvasObjectAccessible::state() const {
  QAccessible::State state;
  const TLabObjWindow* obj = Object();
  if (!obj) {
    state.invalid = true;
    return state;
  }
  const TPasteWindow* canvas = View->Canvas();
  state.focusable = true;
  state.selectable = true;
  state.multiSelectable = true;
  state.movable = !obj->Locked;
  state.sizeable = true;
  state.selected = canvas && canvas->IsSelected(obj);
  // Several objects can be selected at once, but only the canvas's Selected one counts as focused,
  // and only while the view has the keyboard.
  state.focused = canvas && canvas->Selected == obj && View->hasFocus();
  state.readOnly = obj->Locked;
  return state;
}

QString TCanvasObjectAccessible::text(QAccessible::Text t) const {
  const TLabObjWindow* obj = Object();
  if (!obj) return QString();
  switch (t) {
    case QAccessible::Name: {
      const QString value = ObjectValue(*obj);
      // An empty value leaves the kind alone, without a trailing colon.
      return value.isEmpty() ? ObjectKindName(*obj) : ObjectKindName(*obj) + ": " + value;
    }
    case QAccessible::Value: return ObjectValue(*obj);
    case QAccessible::Description: {
      const QRect r = obj->OuterRect();
      QString where = QCoreApplication::translate("TCanvasAccessible", "%1 by %2 pixels at %3, %4")
                          .arg(r.width())
                          .arg(r.height())
                          .arg(r.x())
                          .arg(r.y());
      if (obj->Locked) where += QCoreApplication::translate("TCanvasAccessible", ", locked");
      return where;
    }
    default: return QString();
  }
}

QRect TCanvasObjectAccessible::rect() const {
  const TLabObjWindow* obj = Object();
  if (!obj) return QRect();
  // The shift by one pixel passes the canvas's border, inside which its drawing area starts.
  const QRect screen = View->ScreenRect(obj->OuterRect()).translated(1, 1);
  return QRect(View->mapToGlobal(screen.topLeft()), screen.size());
}
