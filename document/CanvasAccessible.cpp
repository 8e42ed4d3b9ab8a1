/*
 * Presents the label canvas to assistive technology as a widget whose children are the objects on
 * it. Qt calls the installed factory to get a TCanvasAccessible for a TPasteView; that lists the
 * canvas's objects afresh on each request and hands out one lasting interface per object through
 * InterfaceOf. Child indexes follow the stacking order, so they can change between calls when
 * objects are added, removed or restacked.
 */
#include "document/CanvasAccessible.h"

#include "document/CanvasObjectAccessible.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/BarcodeObject.h"
#include "objects/BitmapObject.h"
#include "objects/LabObjWindow.h"
#include "objects/OleObject.h"
#include "objects/TextObject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {

QAccessibleInterface* CanvasFactory(const QString& className, QObject* object) {
  // A null result tells Qt that this factory does not serve the class, so it goes on looking
  // elsewhere.
  if (className != QLatin1String("TPasteView")) return nullptr;
  auto* view = qobject_cast<TPasteView*>(object);
  return view ? new TCanvasAccessible(view) : nullptr;
}

// One interface per object for as long as the object lives; a gone object's interface is
// unregistered the next time it is looked for.
QAccessibleInterface* InterfaceOf(TPasteView* view, TLabObjWindow* obj) {
  // Holds identifiers and not interface pointers, because Qt may delete an interface; looking up
  // its identifier then gives null.
  static std::map<const TLabObjWindow*, QAccessible::Id> known;
  const auto found = known.find(obj);
  if (found != known.end()) {
    auto* cached = static_cast<TCanvasObjectAccessible*>(QAccessible::accessibleInterface(found->second));
    // A new object can be given the address of a deleted one, so a matching key does not prove
    // that the entry belongs to this object.
    if (cached && cached->Object() == obj) return cached;
    if (cached) QAccessible::deleteAccessibleInterface(found->second);
    known.erase(found);
  }
  auto* made = new TCanvasObjectAccessible(view, obj);
  // Registering hands the interface to Qt's cache, which owns it from here on.
  known[obj] = QAccessible::registerAccessibleInterface(made);
  return made;
}

}  // namespace

void InstallCanvasAccessibility() {
  // The static initialiser runs once, so repeated calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(CanvasFactory);
    return true;
  }();
  (void)installed;
}

// The kinds' descriptions as their files hold them (in English), for the translations.
[[maybe_unused]] constexpr const char* KindNames[] = {
    QT_TRANSLATE_NOOP("TLabObjWindow", "Text Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Bitmap Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "MetaFile Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Clipboard Text Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Common Input Field Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Unique Input Field Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Import Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Ole Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Barcode Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Serial Number Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Date Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Time Object"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Rectangle"),
    QT_TRANSLATE_NOOP("TLabObjWindow", "Object"),
};

// A description with no translation comes back unchanged, as translate returns its source text.
QString ObjectKindName(const TLabObjWindow& obj) {
  const QString kind = obj.Description.isEmpty() ? QStringLiteral("Object") : obj.Description;
  return QCoreApplication::translate("TLabObjWindow", kind.toUtf8().constData());
}

// Gives the shown text, the barcode's data or the picture's file name without its folder; other
// kinds have no value and give an empty string.
QString ObjectValue(const TLabObjWindow& obj) {
  if (const auto* text = dynamic_cast<const TTextObject*>(&obj)) return text->ShownText();
  if (const auto* code = dynamic_cast<const TBarcodeObject*>(&obj)) return code->Code.Data;
  if (const auto* picture = dynamic_cast<const TBitmapObject*>(&obj)) return QFileInfo(picture->PictureFile).fileName();
  return QString();
}

TCanvasAccessible::TCanvasAccessible(TPasteView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

// The cast holds because the constructor accepts nothing but a TPasteView.
TPasteView* TCanvasAccessible::View() const { return static_cast<TPasteView*>(widget()); }

// Keeps the canvas's order but drops windows that are not label objects and objects without a
// window. Without a canvas the list is empty.
std::vector<TLabObjWindow*> TCanvasAccessible::Objects() const {
  std::vector<TLabObjWindow*> objects;
  if (const TPasteWindow* canvas = View()->Canvas())
    for (TWindowsObject* window : canvas->StackingOrder())
      if (auto* obj = dynamic_cast<TLabObjWindow*>(window); obj && obj->HasWindow()) objects.push_back(obj);
  return objects;
}

int TCanvasAccessible::childCount() const { return int(Objects().size()); }

QAccessibleInterface* TCanvasAccessible::child(int index) const {
  const std::vector<TLabObjWindow*> objects = Objects();
  if (index < 0 || index >= int(objects.size())) return nullptr;
  return InterfaceOf(View(), objects[size_t(index)]);
}

// Compares the objects behind the interfaces; an interface of another type, or an object no longer
// listed, gives -1.
int TCanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* element = dynamic_cast<const TCanvasObjectAccessible*>(child);
  if (!element) return -1;
  const std::vector<TLabObjWindow*> objects = Objects();
  const auto at = std::find(objects.begin(), objects.end(), element->Object());
  return at == objects.end() ? -1 : int(at - objects.begin());
}

QAccessibleInterface* TCanvasAccessible::childAt(int x, int y) const {
  // The top-most object under the point, as a click would find it.
  const std::vector<TLabObjWindow*> objects = Objects();
  // Walks backwards because the top-most object is last in the list, and so wins where objects
  // overlap.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    QAccessibleInterface* element = InterfaceOf(View(), *it);
    if (element->rect().contains(x, y)) return element;
  }
  return nullptr;
}

// The canvas's selected object is reported as the focused child, so that a change of selection can
// be followed like a change of focus.
QAccessibleInterface* TCanvasAccessible::focusChild() const {
  const TPasteWindow* canvas = View()->Canvas();
  return canvas && canvas->Selected ? InterfaceOf(View(), canvas->Selected) : nullptr;
}

QString TCanvasAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QCoreApplication::translate("TCanvasAccessible", "Label");
  if (t == QAccessible::Description)
    return QCoreApplication::translate(
        "TCanvasAccessible",
        "Tab and Shift+Tab choose an object, the arrow keys move it, Shift and the arrow keys size it");
  // Texts other than the name and description come from the plain widget interface.
  return QAccessibleWidget::text(t);
}
