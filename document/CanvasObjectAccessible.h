#pragma once
// One label object as an accessible element of the canvas (document/CanvasAccessible.h). It holds
// the object's life token, so that it says it is no longer valid once the object has gone.

#include <QAccessibleInterface>
#include <QPointer>
#include <memory>

class TPasteView;
class TLabObjWindow;

class TCanvasObjectAccessible : public QAccessibleInterface {
public:
  TCanvasObjectAccessible(TPasteView* view, TLabObjWindow* obj);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;

  // The object spoken of; null once it has gone.
  TLabObjWindow* Object() const;

private:
  QPointer<TPasteView> View;
  TLabObjWindow* Obj;
  std::weak_ptr<void> Alive;
};
