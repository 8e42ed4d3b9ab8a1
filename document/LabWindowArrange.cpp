// Layout, Align Objects: the selected objects against each other.
#include "document/Arrangement.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/windows/CommandState.h"

namespace {

// A locked object keeps its place, and the others still line up with it.
void ArrangeSelection(TPasteWindow& canvas, int command) {
  // The areas are read before the first object moves, so each shift is measured from the untouched
  // layout. ArrangedAreas must give one rectangle per object in the same order, as one index pairs
  // all three lists.
  const std::vector<TLabObjWindow*> objects = canvas.SelectionInStackingOrder();
  std::vector<QRect> areas;
  for (const TLabObjWindow* obj : objects) areas.push_back(obj->Area());
  const std::vector<QRect> arranged = ArrangedAreas(areas, command);
  for (size_t i = 0; i < objects.size(); ++i) {
    TLabObjWindow& obj = *objects[i];
    const QPoint delta = arranged[i].topLeft() - areas[i].topLeft();
    if (delta.isNull() || obj.Locked) continue;
    // The shift is added to Attr instead of copying the new corner, so Area() need not start at
    // Attr.X, Attr.Y. The size goes back unchanged.
    obj.MoveWindow(int16_t(obj.Attr.X + delta.x()), int16_t(obj.Attr.Y + delta.y()), obj.Attr.W, obj.Attr.H);
  }
}

}  // namespace

bool TLabWindow::ArrangeCommand(int id) {
  if (!IsArrangeCommand(id)) return false;
  if (Canvas) ArrangeSelection(*Canvas, id);
  return true;
}

void TLabWindow::UpdateArrangeStates(TCommandState& state) const {
  const int selected = Canvas ? int(Canvas->SelectionInStackingOrder().size()) : 0;
  // Counts through the ids, so the arrange commands must stay consecutive from cmAlignObjectsLeft
  // to cmDistributeDown.
  for (int command = cmAlignObjectsLeft; command <= cmDistributeDown; ++command)
    state.Enable(command, selected >= ObjectsToArrange(command));
}
