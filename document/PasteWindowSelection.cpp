// The canvas's selection: one object or several, each showing its frame, and what acts on all of
// them together.
#include "document/CanvasAccessible.h"
#include "document/FrameServices.h"
#include "document/LabWindow.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/LabObjWindow.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Pairs each pointer with its life token, so a loop may call code that destroys objects and still
// test, before touching the next one, whether it is there.
TPasteWindow::TGuarded Guard(const std::vector<TLabObjWindow*>& objects) {
  TPasteWindow::TGuarded guarded;
  for (TLabObjWindow* obj : objects) guarded.emplace_back(obj, obj->LifeToken());
  return guarded;
}

}  // namespace

TPasteWindow::TGuarded TPasteWindow::ObjectsGuarded() const {
  std::vector<TLabObjWindow*> objects;
  for (const auto& child : Children())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) objects.push_back(obj);
  return Guard(objects);
}

TPasteWindow::TGuarded TPasteWindow::GuardedSelection() const { return Guard(SelectedObjects); }

bool TPasteWindow::IsSelected(const TLabObjWindow* obj) const {
  return obj && std::find(SelectedObjects.begin(), SelectedObjects.end(), obj) != SelectedObjects.end();
}

// ---- choosing

void TPasteWindow::Select(TLabObjWindow* obj) {
  // The loop walks a guarded copy, so a change to SelectedObjects during ShowFrame cannot upset
  // it. obj is passed over here and its frame shown below, which spares an already selected object
  // from losing its frame and regaining it.
  for (const auto& [other, alive] : GuardedSelection())
    if (other != obj && !alive.expired()) other->ShowFrame(false);
  SelectedObjects.clear();
  if (obj) SelectedObjects.push_back(obj);
  Selected = obj;
  if (obj) obj->ShowFrame(true);
  ShowSelectionState();
}

void TPasteWindow::SelectObject(TLabObjWindow* obj) {
  // Pressing one of several selected objects keeps them all, to drag or to open a menu for.
  if (obj && IsSelected(obj) && SelectedObjects.size() > 1)
    AddToSelection(obj);
  else
    Select(obj);
}

// Erasing before appending keeps the list free of duplicates and moves obj to the end, so the last
// entry is the one chosen last: with A, B, C selected, adding A gives B, C, A and Selected is A.
void TPasteWindow::AddToSelection(TLabObjWindow* obj) {
  if (!obj) return;
  std::erase(SelectedObjects, obj);
  SelectedObjects.push_back(obj);
  Selected = obj;
  obj->ShowFrame(true);
  ShowSelectionState();
}

void TPasteWindow::ToggleSelected(TLabObjWindow* obj) {
  if (!IsSelected(obj)) return AddToSelection(obj);
  std::erase(SelectedObjects, obj);
  obj->ShowFrame(false);
  // The object chosen before it takes over: with A, B, C selected, taking out C makes B the
  // Selected one, while taking out A leaves C.
  Selected = SelectedObjects.empty() ? nullptr : SelectedObjects.back();
  ShowSelectionState();
}

void TPasteWindow::SelectAll() {
  for (TWindowsObject* window : StackingOrder())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(window); obj && !IsSelected(obj)) AddToSelection(obj);
}

void TPasteWindow::SelectWithin(const QRect& band, bool add) {
  if (!add) Select(nullptr);
  for (TWindowsObject* window : StackingOrder()) {
    auto* obj = dynamic_cast<TLabObjWindow*>(window);
    // An object that touches the band's edge from inside counts as within; one that crosses it
    // does not.
    if (obj && band.contains(obj->Area())) AddToSelection(obj);
  }
}

void TPasteWindow::DeselectAll() {
  // Frames are hidden on all label objects, not just the selected ones, so a frame shown outside
  // the selection goes too. Select then empties the list and refreshes the display.
  for (auto& [obj, alive] : ObjectsGuarded())
    if (!alive.expired()) obj->ShowFrame(false);
  Select(nullptr);
}

// ---- what the selection is

std::vector<TLabObjWindow*> TPasteWindow::SelectionInStackingOrder() const {
  // A child that is no label object casts to null, which IsSelected answers with false, so it
  // drops out here.
  std::vector<TLabObjWindow*> ordered;
  for (TWindowsObject* window : StackingOrder())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(window); IsSelected(obj)) ordered.push_back(obj);
  // Objects whose window is not made yet have no place in the stacking order; they come last.
  for (TLabObjWindow* obj : SelectedObjects)
    if (std::find(ordered.begin(), ordered.end(), obj) == ordered.end()) ordered.push_back(obj);
  return ordered;
}

QRect TPasteWindow::SelectionBounds() const {
  // Uniting a null rectangle with another yields the other, so the empty start adds nothing to the
  // bounds.
  QRect bounds;
  for (const TLabObjWindow* obj : SelectedObjects) bounds |= obj->Area();
  return bounds;
}

// Only the pointers are dropped: neither the frame nor the status line is touched.
void TPasteWindow::ForgetObject(TLabObjWindow* obj) {
  std::erase(SelectedObjects, obj);
  if (Selected == obj) Selected = SelectedObjects.empty() ? nullptr : SelectedObjects.back();
}

void TPasteWindow::ForgetWindowless() {
  const size_t before = SelectedObjects.size();
  std::erase_if(SelectedObjects, [](const TLabObjWindow* obj) { return !obj->HasWindow(); });
  // Invalidate comes through here at each repaint request; without this return every one would
  // refresh the status line, buttons and rulers.
  if (SelectedObjects.size() == before) return;
  Selected = SelectedObjects.empty() ? nullptr : SelectedObjects.back();
  ShowSelectionState();
}

void TPasteWindow::ShowSelectionState() {
  QString status;
  // Selected is dereferenced without a test, so callers must set it together with the list before
  // calling. With nothing selected the empty text clears the status line.
  if (SelectedObjects.size() == 1 && !Selected->Description.isEmpty()) status = ObjectKindName(*Selected);
  if (SelectedObjects.size() > 1)
    status = QCoreApplication::translate("Message", "%1 objects selected").arg(SelectedObjects.size());
  FrameServices()->SetStatusText(status);
  ShowSelection(Selected != nullptr);
  InvalidateRulers();
  if (View) View->SelectionShown();
}

void TPasteWindow::ShowSelection(bool enable) {
  FrameServices()->EnableButton(cmModifyProperties, enable);
  FrameServices()->EnableButton(cmDeleteObject, enable);
}

// The rulers mark the selection; the properties panel shows it.
void TPasteWindow::InvalidateRulers() {
  if (LabelWindow) LabelWindow->InvalidateRulers();
  FrameServices()->SelectionChanged();
}

// ---- acting on the selection

void TPasteWindow::MoveSelection(int dx, int dy, bool lockedToo) {
  // With lockedToo false, locked objects stay put while the others move, so their relative places
  // change.
  for (const auto& [obj, alive] : GuardedSelection())
    if (!alive.expired() && (lockedToo || !obj->Locked))
      obj->MoveWindow(int16_t(obj->Attr.X + dx), int16_t(obj->Attr.Y + dy), obj->Attr.W, obj->Attr.H);
}

void TPasteWindow::RunPopupCommand(TLabObjWindow* obj, int id) {
  // An object outside a selection of several, or a command that concerns one object, takes the
  // ordinary route.
  if (!obj || !IsSelected(obj) || SelectedObjects.size() < 2 || !TLabObjWindow::ActsOnSelection(id))
    return TObjectHost::RunPopupCommand(obj, id);
  if (id == cmLockPosition) {
    // Only obj carries out the command; the others copy its resulting state, so a mixed selection
    // ends up all locked or all unlocked.
    obj->PopupCommand(id);
    for (TLabObjWindow* other : SelectedObjects) other->Locked = obj->Locked;
    return;
  }
  // Bottom to top, each brought to the front keeps their order among themselves; sending them to
  // the back goes top to bottom for the same reason.
  std::vector<TLabObjWindow*> members = SelectionInStackingOrder();
  // With A below B, sending B back first and then A leaves A lowest and B just above it.
  if (id == cmSendToBack) std::reverse(members.begin(), members.end());
  for (const auto& [member, alive] : Guard(members))
    if (!alive.expired()) member->PopupCommand(id);
}
