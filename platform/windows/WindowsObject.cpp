/*
 * Keeps a tree of window objects, creates and destroys their windows, and reads and writes them as
 * stream records. ChildList owns the children, whether or not they have windows; Stacking points
 * to those with windows, from bottom to top. MakeWindow enters a window into its parent's Stacking
 * and then runs SetupWindow, which creates the children in CreationOrder; DestroyWindow undoes
 * this but keeps the objects. Calls to other windows may delete objects, so weak life tokens are
 * taken beforehand and tested before the objects are used again.
 */
#include "platform/windows/WindowsObject.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

namespace {

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  // Leaves the list as it is when the item is not in it.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Raw pointers with the means to tell whether each is still alive after calling out.
std::vector<std::pair<TWindowsObject*, std::weak_ptr<void>>> Guarded(const std::vector<TWindowsObject*>& list) {
  std::vector<std::pair<TWindowsObject*, std::weak_ptr<void>>> guarded;
  for (TWindowsObject* w : list) guarded.emplace_back(w, w->LifeToken());
  return guarded;
}

}  // namespace

TWindowsObject::TWindowsObject(TWindowsObject* parent) : Parent(parent) {
  if (parent) parent->ChildList.emplace_back(this);
}

// Reads the fields in the order in which Store writes them, so the two must change together.
// Parent is not read: the AddChild of the enclosing window sets it.
TWindowsObject::TWindowsObject(TStream& s, const char* childKind) {
  TStreamLevel level(s, "window");
  Status = s.ReadInt("Status");
  Flags = s.ReadByte("Flags");
  CreateOrder = s.ReadWord("CreateOrder");
  const int16_t count = s.ReadInt("ChildCount");
  {
    TStreamList children(s, "children");
    // A stream error ends the loop early, and a child that comes back null is skipped, so there
    // may be fewer children than count.
    for (int i = 0; i < count && s.Status == stOk; ++i)
      if (auto child = s.GetAs<TWindowsObject>(nullptr, childKind)) AddChild(std::move(child));
  }
  if (!IsFlagSet(wbFromResource)) {
    Attr.Title = s.StrRead("Attr.Title");
    Attr.Style = s.ReadLong("Attr.Style");
    Attr.ExStyle = s.ReadLong("Attr.ExStyle");
    Attr.X = s.ReadInt("Attr.X");
    Attr.Y = s.ReadInt("Attr.Y");
    Attr.W = s.ReadInt("Attr.W");
    Attr.H = s.ReadInt("Attr.H");
    Attr.Param = uint32_t(s.ReadLong("Attr.Param"));
  }
  Attr.Id = s.ReadInt("Attr.Id");
  Scroller = s.Get("Scroller");
}

TWindowsObject::~TWindowsObject() {
  // Expires the tokens first, so code holding one already sees this object as gone during the
  // teardown below.
  Alive.reset();
  if (WindowExists) {
    WindowExists = false;
    LeaveParentStacking();
  }
  Stacking.clear();
  auto children = std::move(ChildList);
  ChildList.clear();
  // With Parent cleared, the children's destructors do not reach back into the lists of this
  // half-destroyed object.
  for (auto& child : children) child->Parent = nullptr;
  children.clear();
  if (Parent) {
    // Destroyed directly rather than through the parent: the parent lets go without deleting.
    auto& siblings = Parent->ChildList;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
      it->release();
      siblings.erase(it);
    }
  }
}

void TWindowsObject::Store(TStream& s) {
  s.WriteInt(Status);
  // An open window is written with wbAutoCreate set, so that it is created again with its parent
  // after loading.
  s.WriteByte(uint8_t(Flags | (WindowExists ? wbAutoCreate : 0)));
  s.WriteWord(CreateOrder);
  if (WindowExists)
    for (size_t i = 0; i < Stacking.size(); ++i) Stacking[i]->CreateOrder = uint16_t(i + 1);
  s.WriteInt(int16_t(ChildList.size()));
  for (const auto& child : ChildList) s.Put(child.get());
  if (!IsFlagSet(wbFromResource)) {
    // The minimised and maximised bits come from the window's present state, not from Attr.Style;
    // without a window both are written as 0.
    int32_t style = Attr.Style & ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (WindowExists && Minimized)
      style |= WS_MINIMIZE;
    else if (WindowExists && Maximized)
      style |= WS_MAXIMIZE;
    s.StrWrite(Attr.Title);
    s.WriteLong(style);
    s.WriteLong(Attr.ExStyle);
    s.WriteInt(Attr.X);
    s.WriteInt(Attr.Y);
    s.WriteInt(Attr.W);
    s.WriteInt(Attr.H);
    s.WriteLong(int32_t(Attr.Param));
  }
  s.WriteInt(Attr.Id);
  s.Put(Scroller.get());
}

void TWindowsObject::SetFlags(uint8_t mask, bool on) { Flags = on ? uint8_t(Flags | mask) : uint8_t(Flags & ~mask); }

TWindowsObject* TWindowsObject::ChildAt(int index) const {
  return index >= 0 && index < ChildCount() ? ChildList[size_t(index)].get() : nullptr;
}

int TWindowsObject::IndexOfChild(const TWindowsObject* child) const {
  for (int i = 0; i < ChildCount(); ++i)
    if (ChildList[size_t(i)].get() == child) return i;
  return -1;
}

TWindowsObject* TWindowsObject::ChildWithId(int16_t id) const {
  for (const auto& child : ChildList)
    if (child->Attr.Id == id) return child.get();
  return nullptr;
}

// Takes ownership. A child that already has a window goes on top when this window exists, and
// loses its window when it does not.
TWindowsObject* TWindowsObject::AddChild(std::unique_ptr<TWindowsObject> child) {
  if (!child) return nullptr;
  TWindowsObject* raw = child.get();
  raw->Parent = this;
  ChildList.push_back(std::move(child));
  if (raw->WindowExists) {
    if (WindowExists) {
      Stacking.push_back(raw);
      Invalidate();
    } else {
      raw->DestroyWindow();
    }
  }
  return raw;
}

std::unique_ptr<TWindowsObject> TWindowsObject::RemoveChild(TWindowsObject* child) {
  // Compares pointers only, so a pointer that is not a child is never followed.
  if (IndexOfChild(child) < 0) return nullptr;
  const std::weak_ptr<void> token = child->LifeToken();
  child->DestroyWindow();
  // Looked up again because destroying the window may have changed the list or deleted the child.
  const int index = IndexOfChild(child);
  if (token.expired() || index < 0) return nullptr;
  std::unique_ptr<TWindowsObject> owned = std::move(ChildList[size_t(index)]);
  ChildList.erase(ChildList.begin() + index);
  owned->Parent = nullptr;
  return owned;
}

bool TWindowsObject::MakeWindow() {
  if (WindowExists) return true;
  if (Parent && !Parent->WindowExists) return false;
  // Set before SetupWindow, since a child's MakeWindow refuses while its parent has no window.
  WindowExists = true;
  if (Parent) Parent->Stacking.push_back(this);
  const std::weak_ptr<void> token = LifeToken();
  SetupWindow();
  // SetupWindow may have closed the window or deleted the object; neither counts as success.
  if (token.expired() || !WindowExists) return false;
  if (Parent) Parent->Invalidate();
  return true;
}

void TWindowsObject::DestroyWindow() {
  if (!WindowExists) return;
  // Marked first, so the children going with it do not ask this window to repaint.
  WindowExists = false;
  Minimized = Maximized = false;
  // Works on a copy, as each child removes itself from Stacking while its window is destroyed.
  for (auto& [child, token] : Guarded(Stacking))
    if (!token.expired()) child->DestroyWindow();
  Stacking.clear();
  LeaveParentStacking();
}

void TWindowsObject::LeaveParentStacking() {
  if (!Parent) return;
  Erase(Parent->Stacking, this);
  if (Parent->WindowExists) Parent->Invalidate();
}

void TWindowsObject::SetupWindow() { CreateChildren(); }

// Lists the children to be created: numbers 1, 2, 3 and on without a gap, then those with 0, then
// the rest in ascending order. Orders 2, 0, 5, 1 become 1, 2, 0, 5. Of two equal numbers, the
// second falls into the rest.
std::vector<TWindowsObject*> TWindowsObject::CreationOrder() const {
  std::vector<TWindowsObject*> pending;
  for (const auto& child : ChildList)
    if (child->IsFlagSet(wbAutoCreate) && !child->WindowExists) pending.push_back(child.get());
  std::vector<TWindowsObject*> order;
  auto take = [&](auto test) {
    auto it = std::find_if(pending.begin(), pending.end(), test);
    if (it == pending.end()) return false;
    order.push_back(*it);
    pending.erase(it);
    return true;
  };
  // The test for 0 ends the loop if the 16-bit counter wraps after 65535.
  for (uint16_t next = 1; next != 0 && take([next](TWindowsObject* w) { return w->CreateOrder == next; }); ++next) {
  }
  while (take([](TWindowsObject* w) { return w->CreateOrder == 0; })) {
  }
  // Numbers after a gap (a damaged or hand-made file): still created, so no object is lost.
  std::stable_sort(pending.begin(), pending.end(),
                   [](TWindowsObject* a, TWindowsObject* b) { return a->CreateOrder < b->CreateOrder; });
  order.insert(order.end(), pending.begin(), pending.end());
  return order;
}

void TWindowsObject::CreateChildren() {
  // Creating one child may delete or move another, or close this window, so all three are checked
  // before each step.
  for (auto& [child, token] : Guarded(CreationOrder()))
    if (!token.expired() && child->Parent == this && WindowExists) child->MakeWindow();
}

bool TWindowsObject::CanClose() {
  for (int i = 0; i < ChildCount(); ++i)
    if (!ChildList[size_t(i)]->CanClose()) return false;
  return true;
}

bool TWindowsObject::CloseWindow() {
  if (!CanClose()) return false;
  if (Parent && Parent->IndexOfChild(this) >= 0) {
    // Nothing may touch a member after this call.
    Parent->RemoveChild(this);  // the returned owner destroys this object here
    return true;
  }
  DestroyWindow();
  return true;
}

void TWindowsObject::PostCloseRequest() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // The request runs later from the event loop, and the token lets it do nothing if the object has
  // been deleted by then.
  const std::weak_ptr<void> token = LifeToken();
  CloseRequestPosted = true;
  QMetaObject::invokeMethod(
      app,
      [this, token] {
        if (token.expired()) return;
        CloseRequestPosted = false;
        CloseRequested();
      },
      Qt::QueuedConnection);
}

// Closes without asking CanClose, unlike CloseWindow. As a child, the object is destroyed by
// RemoveChild's discarded result, hence the immediate return.
void TWindowsObject::CloseRequested() {
  if (Parent && Parent->IndexOfChild(this) >= 0) {
    Parent->RemoveChild(this);
    return;
  }
  DestroyWindow();
}

void TWindowsObject::BringWindowToTop() {
  // The top window is at the back of Stacking; one already there is left alone and causes no
  // repaint.
  if (!WindowExists || !Parent || (!Parent->Stacking.empty() && Parent->Stacking.back() == this)) return;
  Erase(Parent->Stacking, this);
  Parent->Stacking.push_back(this);
  Parent->Invalidate();
}

void TWindowsObject::SendWindowToBack() {
  if (!WindowExists || !Parent || (!Parent->Stacking.empty() && Parent->Stacking.front() == this)) return;
  Erase(Parent->Stacking, this);
  Parent->Stacking.insert(Parent->Stacking.begin(), this);
  Parent->Invalidate();
}

TWindowsObject* TWindowsObject::ChildWindowFromPoint(int x, int y) const {
  // Goes from top to bottom, so the uppermost child wins where they overlap. Right and bottom
  // edges are outside: X 10 with W 20 covers 10 to 29.
  for (auto it = Stacking.rbegin(); it != Stacking.rend(); ++it) {
    const TWindowAttr& a = (*it)->Attr;
    if (x >= a.X && x < a.X + a.W && y >= a.Y && y < a.Y + a.H) return *it;
  }
  return nullptr;
}

void TWindowsObject::MoveWindow(int16_t x, int16_t y, int16_t w, int16_t h) {
  const bool moved = x != Attr.X || y != Attr.Y;
  const bool sized = w != Attr.W || h != Attr.H;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  // Without a window the new rectangle is just stored, to be used when the window is made.
  if (!WindowExists || (!moved && !sized)) return;
  const std::weak_ptr<void> token = LifeToken();
  if (moved) WMMove();
  // WMMove may delete this object, so the token is tested before each further use.
  if (sized && !token.expired()) WMSize();
  if (!token.expired() && Parent && Parent->WindowExists) Parent->Invalidate();
}

// Passes the request up the parent chain; with no parent it has no effect.
void TWindowsObject::Invalidate() {
  if (Parent) Parent->Invalidate();
}
