#include "document/PasteWindow.h"

#include "document/FrameServices.h"
#include "document/GridSettings.h"
#include "document/LabWindow.h"
#include "document/NextTick.h"
#include "document/PasteView.h"
#include "objects/CircleObject.h"
#include "objects/EllipseObject.h"
#include "objects/LabObjWindow.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SquareObject.h"
#include "objects/TextObject.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/MulDiv.h"
#include "platform/ProgramFiles.h"
#include "stock/LabelType.h"
#include "stream/GlobalStream.h"

#include <algorithm>

namespace {

constexpr int cmModifyProperties = 305;
constexpr const char* LabelObjectKind = "a label object";
constexpr int cmDeleteObject = 306;

int16_t ToPixels(int tenths, int pixelsPerInch) {
  return int16_t(std::clamp(MulDiv(tenths, pixelsPerInch, 254), 0, 32767));
}

// The children that are label objects, with the means to tell whether each is still there.
std::vector<std::pair<TLabObjWindow*, std::weak_ptr<void>>> Objects(const TWindowsObject& canvas) {
  std::vector<std::pair<TLabObjWindow*, std::weak_ptr<void>>> objects;
  for (const auto& child : canvas.Children())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) objects.emplace_back(obj, obj->LifeToken());
  return objects;
}

}  // namespace

unsigned LabelClipboardFormat() {
  static const unsigned format = RegisterClipboardFormat("Tagsmith Format");
  return format;
}

TPasteWindow::TPasteWindow(TLabWindow* parent) : LabelWindow(parent) {
  Attr.Title = " ";
  Attr.Style = PasteWindowStyle;
  SetLabelSize();
  Attr.W = PixelWidth;
  Attr.H = PixelHeight;
  if (parent && parent->LabelType) LabelTypeName = parent->LabelType->Name;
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
  if (version >= 1) ImportFileName = s.StrRead("ImportFileName");
  if (version >= 2) {
    ImportSeparator = s.StrRead("ImportSeparator");
    ImportQuote = s.StrRead("ImportQuote");
  }
  if (version >= 3) IgnoreFirstRecord = s.ReadWord("IgnoreFirstRecord");
  if (version >= 4) {
    ImportAscii = s.ReadWord("ImportAscii");
    ImportDbase = s.ReadWord("ImportDbase");
  }
}

TPasteWindow::~TPasteWindow() {
  if (TPasteView* view = std::exchange(View, nullptr)) view->SetCanvas(nullptr);
  // The objects go while the canvas is still whole: they look at its selection as they go.
  Selected = nullptr;
  while (TWindowsObject* child = ChildAt(ChildCount() - 1))
    if (!RemoveChild(child) && IndexOfChild(child) >= 0) break;
}

void TPasteWindow::Store(TStream& s) {
  TWindowsObject::Store(s);
  s.WriteInt(4);
  s.WriteInt(PixelWidth);
  s.WriteInt(PixelHeight);
  s.StrWrite(LabelTypeName);
  s.StrWrite(ImportFileName);
  s.StrWrite(ImportSeparator);
  s.StrWrite(ImportQuote);
  s.WriteWord(IgnoreFirstRecord);
  s.WriteWord(ImportAscii);
  s.WriteWord(ImportDbase);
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
  // A child whose window goes asks its parent to repaint. When it is the selected object (its
  // creation cancelled, a close request), the selection goes with it as Select(none) would take it.
  if (Selected && !Selected->HasWindow()) ForgetSelected();
  if (View) View->update();
}

void TPasteWindow::Paint(TDC& dc) {
  if (!LabelWindow || !LabelWindow->ShowGrid) return;
  const TGridSettings& grid = LabelWindow->Grid;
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
      dc.SetPixel(x, y, RGB(0, 0, 0));
    } while (x <= right);
    y = rows.Next().Pixel;
  } while (y <= bottom);
}

// ---- geometry

void TPasteWindow::SetLabelSize() {
  PixelWidth = 500;
  PixelHeight = 250;
  const TLabelType* type = LabelWindow ? LabelWindow->LabelType : nullptr;
  if (!type) return;
  PixelWidth = ToPixels(type->Scaled(TMeasurement::LabelWidth, 10), ScreenPixelsX);
  PixelHeight = ToPixels(type->Scaled(TMeasurement::LabelHeight, 10), ScreenPixelsY);
}

void TPasteWindow::Reposition() {
  SetLabelSize();
  // Without a label type the old name stays: the label still says what it was made for.
  if (LabelWindow && LabelWindow->LabelType) LabelTypeName = LabelWindow->LabelType->Name;
  const QSize client = LabelWindow ? LabelWindow->ClientSize() : QSize();
  const bool rulers = LabelWindow && LabelWindow->ShowRulers;
  const int d = rulers ? 15 : -5;
  const int least = rulers ? 25 : 5;
  const int x = std::max((client.width() - PixelWidth + d) / 2, least);
  const int y = std::max((client.height() - PixelHeight + d) / 2, least);
  MoveWindow(int16_t(x), int16_t(y), PixelWidth, PixelHeight);
  Invalidate();
  SyncView();
  if (LabelWindow) LabelWindow->PlaceRulers(x, y);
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

void TPasteWindow::SetModified() {
  if (LabelWindow) LabelWindow->SetModified();
}

void TPasteWindow::RemoveAllObjects() {
  for (auto& [obj, alive] : Objects(*this))
    if (!alive.expired()) obj->CloseWindow();
}

void TPasteWindow::LockAll() {
  for (auto& [obj, alive] : Objects(*this)) obj->Locked = true;
}

void TPasteWindow::UnlockAll() {
  for (auto& [obj, alive] : Objects(*this)) obj->Locked = false;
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

void TPasteWindow::AddText() { AddObject(new TTextObject(this)); }
void TPasteWindow::AddBitmap() {}
void TPasteWindow::AddMetaFile() {}
void TPasteWindow::AddDate() {}
void TPasteWindow::AddTime() {}
void TPasteWindow::AddClipText() {}
void TPasteWindow::AddSerial() {}
void TPasteWindow::AddCommonInput() {}
void TPasteWindow::AddUniqueInput() {}
void TPasteWindow::AddImport() {}
void TPasteWindow::AddRectangle() { AddObject(new TRectangleObject(this)); }
void TPasteWindow::AddRoundRect() { AddObject(new TRoundRectObject(this)); }
void TPasteWindow::AddEllipse() { AddObject(new TEllipseObject(this)); }
void TPasteWindow::AddCircle() { AddObject(new TCircleObject(this)); }
void TPasteWindow::AddSquare() { AddObject(new TSquareObject(this)); }

void TPasteWindow::DeleteSelected() {
  TLabObjWindow* doomed = Selected;
  if (!doomed) return;
  Select(nullptr);
  doomed->CloseWindow();
  SetModified();
}

void TPasteWindow::EditSelected() {
  if (Selected) Selected->PropertiesMenu();
}

void TPasteWindow::DeselectAll() {
  for (auto& [obj, alive] : Objects(*this))
    if (!alive.expired()) obj->ShowFrame(false);
  Select(nullptr);
  ShowSelection(false);
  FrameServices()->SetStatusText(QString());
  InvalidateRulers();
}

// ---- selection

void TPasteWindow::Select(TLabObjWindow* obj) {
  if (obj != Selected) {
    if (Selected) {
      Selected->ShowFrame(false);
      FrameServices()->SetStatusText(QString());
      ShowSelection(false);
    }
    Selected = obj;
    if (LabelWindow) {
      if (obj)
        LabelWindow->TakeUndoSnapshot();
      else
        LabelWindow->DiscardUndoSnapshot();
    }
    if (obj) {
      obj->ShowFrame(true);
      FrameServices()->SetStatusText(obj->Description);
    }
  }
  if (obj) ShowSelection(true);
  InvalidateRulers();
}

void TPasteWindow::ForgetSelected() {
  Selected = nullptr;
  FrameServices()->SetStatusText(QString());
  ShowSelection(false);
  if (LabelWindow) LabelWindow->DiscardUndoSnapshot();
  InvalidateRulers();
}

void TPasteWindow::ShowSelection(bool enable) {
  FrameServices()->EnableButton(cmModifyProperties, enable);
  FrameServices()->EnableButton(cmDeleteObject, enable);
}

void TPasteWindow::InvalidateRulers() {
  if (LabelWindow) LabelWindow->InvalidateRulers();
}

// ---- clipboard

bool TPasteWindow::CopySelected() {
  if (!Selected || !OpenClipboard(ViewWidget())) return false;
  TGlobalStream s(64000, GHND, false);
  s.Put(Selected);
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
  const unsigned format = LabelClipboardFormat();
  if (!IsClipboardFormatAvailable(format) || !OpenClipboard(ViewWidget())) return nullptr;
  const QByteArray block = GetClipboardData(format);
  CloseClipboard();
  TGlobalStream s(block, GHND, false);
  auto obj = s.GetAs<TLabObjWindow>(nullptr, LabelObjectKind);
  // Data that yields no whole object counts as no data.
  if (!obj || s.Status != stOk) return nullptr;
  obj->Parent = this;
  return obj;
}

void TPasteWindow::Paste(bool keepPosition) {
  std::unique_ptr<TLabObjWindow> pasted = ReadClipboardObject();
  if (!pasted) return;
  TLabObjWindow* obj = pasted.get();
  const std::weak_ptr<void> alive = obj->LifeToken();
  AddChild(std::move(pasted));
  if (!obj->MakeWindow() || alive.expired()) return;
  Select(obj);
  if (!keepPosition && !alive.expired()) CentreObject(obj);
  SetModified();
}

// Gives the selected object the rectangle that place() makes of the clipboard object's stored
// rectangle (c) and its own (r); nothing without a selection or a clipboard object.
void TPasteWindow::PlaceAgainstClipboard(const TPlaceRule& place) {
  if (!Selected) return;
  const std::unique_ptr<TLabObjWindow> copied = ReadClipboardObject();
  if (!copied || !Selected) return;
  const QRect to = place(copied->Attr, Selected->Attr);
  Selected->MoveWindow(int16_t(to.x()), int16_t(to.y()), int16_t(to.width()), int16_t(to.height()));
}

void TPasteWindow::PasteAlignLeft() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(c.X, r.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignRight() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(c.X + c.W - r.W, r.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignTop() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, c.Y, r.W, r.H); });
}

void TPasteWindow::PasteAlignBottom() {
  PlaceAgainstClipboard([](const TWindowAttr& c, const TWindowAttr& r) { return QRect(r.X, c.Y + c.H - r.H, r.W, r.H); });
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

void TPasteWindow::PasteOleEmbedded() {}
void TPasteWindow::PasteOleLink() {}
void TPasteWindow::InsertOleObject() {}
