#pragma once
// Window objects: plain objects that hold their window's state. The "window" is a flag that it
// exists, its Attr rectangle and its place in the parent's stacking order; views paint from that.
//
// A streamable kind derives from TWindowsObject, reads its own fields after the window record in
// T(TStream& s) : TWindowsObject(s), writes them after TWindowsObject::Store(s), and is registered
// once with RegisterType<T>(id, "T") (stream/StreamRegistry.h).

#include "platform/windows/WindowAttr.h"
#include "stream/Stream.h"

#include <cstdint>
#include <memory>
#include <vector>

enum : uint8_t {
  wbKBHandler = 0x01,     // keyboard navigation between child controls
  wbFromResource = 0x02,  // a dialog control: attributes come from the resource, not the record
  wbAutoCreate = 0x04,    // created when the parent window is created
  wbMDIChild = 0x08,
  wbTransfer = 0x10,
};

class TWindowsObject : public TStreamable {
public:
  // Joins parent's child list and is owned by the parent from then on, so a child is made with
  // new. Objects start with wbAutoCreate, as the old library's did.
  explicit TWindowsObject(TWindowsObject* parent = nullptr);
  // The window record; children are loaded with it, windowless, in child-list order. A child
  // record that is no window stops the read as misplaced, childKind saying what belongs there.
  explicit TWindowsObject(TStream& s, const char* childKind = "a child window");
  // Destroys the window and every child; a child still in its parent's list leaves it.
  ~TWindowsObject() override;
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  void Store(TStream& s) override;

  int16_t Status = 0;
  uint8_t Flags = wbAutoCreate;
  uint16_t CreateOrder = 0;  // renumbered from the stacking order when the parent is saved
  TWindowAttr Attr;
  std::unique_ptr<TStreamable> Scroller;  // never used by the program, kept for the record
  TWindowsObject* Parent = nullptr;       // non-owning
  // Window state for the style bits written; Attr keeps the restored rectangle.
  bool Minimized = false;
  bool Maximized = false;

  void SetFlags(uint8_t mask, bool on);
  bool IsFlagSet(uint8_t mask) const { return (Flags & mask) == mask; }

  // Children, in the order they were added (the order they are saved in).
  const std::vector<std::unique_ptr<TWindowsObject>>& Children() const { return ChildList; }
  int ChildCount() const { return int(ChildList.size()); }
  TWindowsObject* ChildAt(int index) const;
  int IndexOfChild(const TWindowsObject* child) const;  // -1 when not a child
  TWindowsObject* ChildWithId(int16_t id) const;
  // Takes ownership and appends; a child window joins the top of the stacking order when both
  // windows exist, and is destroyed when this object has no window. Returns the child.
  TWindowsObject* AddChild(std::unique_ptr<TWindowsObject> child);
  // Destroys the child's window and hands the object back (null when it is not a child).
  std::unique_ptr<TWindowsObject> RemoveChild(TWindowsObject* child);

  // Creates the window (false when the parent has none): it joins the top of the parent's
  // stacking order, then SetupWindow runs. Nothing happens when it already exists.
  bool MakeWindow();
  bool HasWindow() const { return WindowExists; }
  // The children's windows go with it; the objects stay.
  virtual void DestroyWindow();
  // Runs once the window exists; the default creates the auto-create children (CreateChildren).
  virtual void SetupWindow();
  // By default only when every child agrees.
  virtual bool CanClose();
  // When CanClose agrees: a child is removed from its parent and destroyed (do not touch it
  // afterwards); an object without a parent loses its window and is left to its owner. Returns
  // whether it closed.
  virtual bool CloseWindow();
  // The "remove me" request: delivered later from the event loop, then the object is removed from
  // its parent and destroyed. Dropped if the object is gone by then.
  void PostCloseRequest();
  // A close request is on its way: the object is as good as gone.
  bool ClosePending() const { return CloseRequestPosted; }

  // Child windows bottom to top.
  const std::vector<TWindowsObject*>& StackingOrder() const { return Stacking; }
  void BringWindowToTop();
  void SendWindowToBack();
  // The top-most child window whose Attr rectangle holds the point (parent client coordinates).
  TWindowsObject* ChildWindowFromPoint(int x, int y) const;

  // Records the rectangle; with the window present, WMMove and WMSize run at once when the
  // position or the size changed, and the parent repaints.
  void MoveWindow(int16_t x, int16_t y, int16_t w, int16_t h);
  virtual void WMMove() {}
  virtual void WMSize() {}
  // Repaint request; the parent paints its children, so the default passes it up.
  virtual void Invalidate();

  // Expires when the object is destroyed: for work that must not outlive it.
  std::weak_ptr<void> LifeToken() const { return Alive; }

protected:
  // Order: CreateOrder 1, 2, 3... while the numbers follow, then CreateOrder 0 in child-list
  // order, then any numbered ones left after a gap, ascending.
  void CreateChildren();

private:
  void LeaveParentStacking();
  void CloseRequested();
  std::vector<TWindowsObject*> CreationOrder() const;

  std::shared_ptr<char> Alive = std::make_shared<char>();
  bool WindowExists = false;
  bool CloseRequestPosted = false;
  std::vector<std::unique_ptr<TWindowsObject>> ChildList;
  std::vector<TWindowsObject*> Stacking;
};
