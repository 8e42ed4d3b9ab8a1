#pragma once
// The label canvas for assistive technology: the view is one painted widget, so each of its objects
// is offered as an element of its own (its kind, what it shows, where it lies and how large it is,
// whether it is selected and whether it is locked), bottom to top as they are stacked.

#include <QAccessibleWidget>
#include <vector>

class TPasteView;
class TLabObjWindow;

// Installs the factory that gives every canvas view its accessible interface (once per program).
void InstallCanvasAccessibility();

class TCanvasAccessible : public QAccessibleWidget {
public:
  explicit TCanvasAccessible(TPasteView* view);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  TPasteView* View() const;
  // The canvas's objects bottom to top.
  std::vector<TLabObjWindow*> Objects() const;
};

// The kind and the text or value of an object, as a screen reader says them.
QString ObjectKindName(const TLabObjWindow& obj);
QString ObjectValue(const TLabObjWindow& obj);
