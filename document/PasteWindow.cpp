#include "document/PasteWindow.h"

#include "dialogs/GridSettings.h"
#include "document/FrameServices.h"
#include "document/LabWindow.h"
#include "document/LabelDocument.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/LabObjWindow.h"
#include "objects/ObjectKinds.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/DC.h"
#include "platform/draw/MulDiv.h"
#include "platform/windows/NextTick.h"
#include "stock/LabelType.h"
#include "stream/GlobalStream.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* LabelObjectKind = "a label object";

int16_t ToPixels(int tenths, int pixelsPerInch) {
  return int16_t(std::clamp(MulDiv(tenths, pixelsPerInch, 254), 0, 32767));
}

}  // namespace

unsigned LabelClipboardFormat() {
  static const unsigned format = RegisterClipboardFormat("Tagsmith Format");
  return format;
}

TPasteWindow::TPasteWindow(TLabelDocument* document) : Document(document) {
  Attr.Title = " ";
  Attr.Style = PasteWindowStyle;
  SetLabelSize();
  Attr.W = PixelWidth;
  Attr.H = PixelHeight;
  if (document && document->LabelType) LabelTypeName = document->LabelType->Name;
}

TPasteWindow::TPasteWindow(TStream& s) : TWindowsObject(s, LabelObjectKind) {
  // Another window among the objects (a canvas in a canvas) is as misplaced as a label type.
  for (const auto& child : Children())
    if (!dynamic_cast<TLabObjWindow*>(child.get())) s.Misplaced(*child, LabelObjectKind);
  TStreamLevel level(s, "TPasteWindow");
  const int16_t version = s.ReadInt("version");
  PixelWidth = s.ReadInt("PixelWidth");
  PixelHeight = s.ReadInt("PixelHeight");
  LabelTypeName = s.StrRead("LabelTypeName");
  if (version >= 1) Import.FileName = s.StrRead("ImportFileName");
  if (version >= 2) {
    Import.Separator = s.StrRead("ImportSeparator");
    Import.Quote = s.StrRead("ImportQuote");
  }
  if (version >= 3) Import.IgnoreFirstRecord = s.ReadWord("IgnoreFirstRecord");
  if (version >= 4) {
    Import.Ascii = s.ReadWord("ImportAscii");
    Import.Dbase = s.ReadWord("ImportDbase");
  }
}

TPasteWindow::~TPasteWindow() {
  if (TPasteView* view = std::exchange(View, nullptr)) view->SetCanvas(nullptr);
  // The objects go while the canvas is still whole: they look at its selection as they go.
  Selected = nullptr;
  SelectedObjects.clear();
  while (TWindowsObject* child = ChildAt(ChildCount() - 1))
    if (!RemoveChild(child) && IndexOfChild(child) >= 0) break;
}

void TPasteWindow::Store(TStream& s) {
  TWindowsObject::Store(s);
  s.WriteInt(4);
  s.WriteInt(PixelWidth);
  s.WriteInt(PixelHeight);
  s.StrWrite(LabelTypeName);
  s.StrWrite(Import.FileName);
  s.StrWrite(Import.Separator);
  s.StrWrite(Import.Quote);
  s.WriteWord(Import.IgnoreFirstRecord);
  s.WriteWord(Import.Ascii);
  s.WriteWord(Import.Dbase);
}

QWidget* TPasteWindow::ViewWidget() const { return View; }

// ---- window

void TPasteWindow::SetupWindow() {
  TWindowsObject::SetupWindow();
  Selected = nullptr;
  Reposition();
}

void TPasteWindow::WMMove() { SyncView(); }
void TPasteWindow::WMSize() { SyncView(); }

void TPasteWindow::Invalidate() {
  // A child whose window goes asks its parent to repaint. When it is a selected object (its
  // creation cancelled, a close request), it leaves the selection as deselecting it would.
  ForgetWindowless();
  if (View) View->update();
}

QPoint TPasteWindow::OwnerPoint(QPoint canvasPoint) const {
  return View ? View->FromCanvas(canvasPoint) : TObjectHost::OwnerPoint(canvasPoint);
}

void TPasteWindow::Paint(TDC& dc, double scale) {
  if (!Document || !Document->ShowGrid) return;
  const TGridSettings& grid = Document->Grid;
  double horz = 0, vert = 0;
  if (!GridSpacing(grid, horz, vert)) return;
  const bool metric = grid.Inches == 0;
  TTickRun rows(metric, vert, ScreenPixelsY);
  if (!rows.Advances() || !TTickRun(metric, horz, ScreenPixelsX).Advances()) return;
  const int right = ClientWidth();
  const int bottom = ClientHeight();
  // The first row lies on the top edge; each row's first dot one step from the left edge.
  int y = 0;
  do {
    TTickRun columns(metric, horz, ScreenPixelsX);
    int x = 0;
    do {
      x = columns.Next().Pixel;
      dc.SetPixel(int(std::lround(x * scale)), int(std::lround(y * scale)), RGB(0, 0, 0));
    } while (x <= right);
    y = rows.Next().Pixel;
  } while (y <= bottom);
}

// ---- geometry

void TPasteWindow::SetLabelSize() {
  PixelWidth = 500;
  PixelHeight = 250;
  const TLabelType* type = Document ? Document->LabelType : nullptr;
  if (!type) return;
  PixelWidth = ToPixels(type->Scaled(TMeasurement::LabelWidth, 10), ScreenPixelsX);
  PixelHeight = ToPixels(type->Scaled(TMeasurement::LabelHeight, 10), ScreenPixelsY);
}

void TPasteWindow::Reposition() {
  SetLabelSize();
  // Without a label type the old name stays: the label still says what it was made for.
  if (Document && Document->LabelType) LabelTypeName = Document->LabelType->Name;
  // The window's place is the one it has at 100 %, whatever the zoom: a label file records it.
  const QSize size(PixelWidth, PixelHeight);
  const QSize client = LabelWindow ? LabelWindow->ClientSizeFor(size) : QSize();
  const QPoint at = TLabWindow::CentredPlace(size, client, LabelWindow && LabelWindow->ShowRulers);
  MoveWindow(int16_t(at.x()), int16_t(at.y()), PixelWidth, PixelHeight);
  Invalidate();
  SyncView();
  if (LabelWindow) LabelWindow->PlaceRulers();
}

void TPasteWindow::SyncView() {
  if (View) View->SyncGeometry();
}

// ---- objects

void TPasteWindow::CentreObject(TLabObjWindow* obj) {
  if (!obj) return;
  const std::weak_ptr<void> alive = obj->LifeToken();
  obj->Command(cmCentreHorizontally);
  if (!alive.expired()) obj->Command(cmCentreVertically);
}

const TGridSettings* TPasteWindow::SnapGrid() const {
  return Document && Document->Snapping ? &Document->Grid : nullptr;
}

QString TPasteWindow::LabelFileName() const { return Document ? Document->FileName : QString(); }

void TPasteWindow::ObjectSetupFailed(const TLabObjWindow& obj, const QString& file) {
  if (Document) Document->ObjectSetupFailed(obj, file);
}

void TPasteWindow::SetModified() {
  if (Document) Document->Modified = true;
}

void TPasteWindow::RemoveAllObjects() {
  for (auto& [obj, alive] : ObjectsGuarded())
    if (!alive.expired()) obj->CloseWindow();
}

void TPasteWindow::LockAll() {
  for (auto& [obj, alive] : ObjectsGuarded()) obj->Locked = true;
}

void TPasteWindow::UnlockAll() {
  for (auto& [obj, alive] : ObjectsGuarded()) obj->Locked = false;
}

void TPasteWindow::AddObject(TLabObjWindow* obj) {
  if (!obj) return;
  Select(nullptr);
  const std::weak_ptr<void> alive = obj->LifeToken();
  if (!obj->MakeWindow() || alive.expired()) return;
  Select(obj);
  if (alive.expired()) return;
  CentreObject(obj);
  SetModified();
}

bool TPasteWindow::AddKind(int command) {
  const TObjectKind* kind = FindKindByCommand(command);
  if (!kind || !kind->Make) return false;
  AddObject(kind->Make(this));
  return true;
}

void TPasteWindow::DeleteSelected() {
  const TGuarded doomed = GuardedSelection();
  if (doomed.empty()) return;
  Select(nullptr);
  for (const auto& [obj, alive] : doomed)
    if (!alive.expired()) obj->CloseWindow();
  SetModified();
}

void TPasteWindow::EditSelected() {
  if (Selected) Selected->PropertiesMenu();
}

// ---- the label's state, for Undo and Redo

QByteArray TPasteWindow::StateRecord() {
  // What the selection frames and the window's place in the label window add is no part of the
  // label: both are taken away for the moment of writing.
  std::vector<TLabObjWindow*> framed;
  for (auto& [obj, alive] : ObjectsGuarded())
    if (obj->FrameShown) {
      obj->ShowFrame(false);
      framed.push_back(obj);
    }
  const int16_t x = std::exchange(Attr.X, int16_t(0));
  const int16_t y = std::exchange(Attr.Y, int16_t(0));
  TGlobalStream s(4096, GHND, true);
  s.Put(this);
  s.Truncate();
  Attr.X = x;
  Attr.Y = y;
  for (TLabObjWindow* obj : framed) obj->ShowFrame(true);
  return s.Status == stOk ? s.TakeBlock() : QByteArray();
}

bool TPasteWindow::ClosePending() const {
  for (const auto& child : Children())
    if (child->ClosePending()) return true;
  return false;
}

void TPasteWindow::Checkpoint() {
  if (Document) Document->Checkpoint();
}

// ---- clipboard

bool TPasteWindow::CopySelected() {
  if (!Selected || !OpenClipboard(ViewWidget())) return false;
  TGlobalStream s(64000, GHND, false);
  // One object: its record alone, as ever. Several: their records one after another, bottom to
  // top, so that a reader of one record finds the first and a paste keeps their stacking.
  for (TLabObjWindow* obj : SelectionInStackingOrder()) s.Put(obj);
  s.Truncate();
  const bool written = s.Status == stOk;
  if (written) {
    EmptyClipboard();
    SetClipboardData(LabelClipboardFormat(), s.Block());
  }
  CloseClipboard();
  return written;
}

void TPasteWindow::CutSelected() {
  if (CopySelected()) DeleteSelected();
}

std::unique_ptr<TLabObjWindow> TPasteWindow::ReadClipboardObject() {
  std::vector<std::unique_ptr<TLabObjWindow>> objects = ReadClipboardObjects(1);
  return objects.empty() ? nullptr : std::move(objects.front());
}

std::vector<std::unique_ptr<TLabObjWindow>> TPasteWindow::ReadClipboardObjects(size_t limit) {
  std::vector<std::unique_ptr<TLabObjWindow>> objects;
  const unsigned format = LabelClipboardFormat();
  if (!IsClipboardFormatAvailable(format) || !OpenClipboard(ViewWidget())) return objects;
  const QByteArray block = GetClipboardData(format);
  CloseClipboard();
  TGlobalStream s(block, GHND, false);
  while (objects.size() < limit && s.GetPos() < s.GetSize()) {
    auto obj = s.GetAs<TLabObjWindow>(nullptr, LabelObjectKind);
    // Data that yields no whole object counts as no data.
    if (!obj || s.Status != stOk) break;
    obj->Parent = this;
    objects.push_back(std::move(obj));
  }
  return objects;
}

void TPasteWindow::Paste(bool keepPosition) {
  std::vector<std::unique_ptr<TLabObjWindow>> pasted = ReadClipboardObjects();
  if (pasted.size() > 1) return PasteSeveral(std::move(pasted), keepPosition);
  if (pasted.empty()) return;
  TLabObjWindow* obj = pasted.front().get();
  const std::weak_ptr<void> alive = obj->LifeToken();
  AddChild(std::move(pasted.front()));
  if (!obj->MakeWindow() || alive.expired()) return;
  Select(obj);
  if (!keepPosition && !alive.expired()) CentreObject(obj);
  SetModified();
}

// The objects keep their places among themselves: unless keepPosition, together they are centred.
void TPasteWindow::PasteSeveral(std::vector<std::unique_ptr<TLabObjWindow>> pasted, bool keepPosition) {
  Select(nullptr);
  TGuarded added;
  for (std::unique_ptr<TLabObjWindow>& object : pasted) {
    TLabObjWindow* obj = object.get();
    const std::weak_ptr<void> alive = obj->LifeToken();
    AddChild(std::move(object));
    if (obj->MakeWindow() && !alive.expired()) added.emplace_back(obj, alive);
  }
  for (const auto& [obj, alive] : added)
    if (!alive.expired()) AddToSelection(obj);
  if (Selected && !keepPosition) {
    const QRect bounds = SelectionBounds();
    MoveSelection(ClientWidth() / 2 - bounds.width() / 2 - bounds.left(),
                  ClientHeight() / 2 - bounds.height() / 2 - bounds.top(), true);
  }
  SetModified();
}

// Gives the selected object the rectangle that place() makes of the clipboard object's stored
// rectangle (c) and its own (r); nothing without a selection or a clipboard object.
void TPasteWindow::PlaceAgainstClipboard(const TPlaceRule& place) {
  if (!Selected) return;
  const std::unique_ptr<TLabObjWindow> copied = ReadClipboardObject();
  if (!copied) return;
  for (const auto& [obj, alive] : GuardedSelection()) {
    if (alive.expired()) continue;
    const QRect to = place(copied->Attr, obj->Attr);
    obj->MoveWindow(int16_t(to.x()), int16_t(to.y()), int16_t(to.width()), int16_t(to.height()));
    // Lined up with an object copied from far off, it would be out of sight.
    if (!alive.expired()) obj->KeepInLabel();
  }
}

void TPasteWindow::PasteAlignLeft() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(c.X, r.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignRight() {
  PlaceAgainstClipboard(
      [](const TWindowAttr& c, const TWindowAttr& r) { return QRect(c.X + c.W - r.W, r.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignTop() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, c.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignBottom() {
  PlaceAgainstClipboard(
      [](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, c.Y + c.H - r.H, r.W, r.H); });
}

void TPasteWindow::PasteWidth() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, r.Y, c.W, r.H); });
}

void TPasteWindow::PasteHeight() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, r.Y, r.W, c.H); });
}

void TPasteWindow::PasteBoth() {
  PasteWidth();
  PasteHeight();
}

void TPasteWindow::PasteForeign(bool link) {
  for (const TObjectKind& kind : ObjectKinds()) {
    if (!kind.Paste || (kind.CanPaste && !kind.CanPaste(link))) continue;
    if (TLabObjWindow* obj = kind.Paste(this, link)) {
      AddObject(obj);
      return;
    }
  }
}
