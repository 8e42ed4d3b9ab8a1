#pragma once
// The base of every object on a label. Its window is its outer rectangle on the canvas (Attr, in
// the canvas's client coordinates): the area the object draws into, grown by the sizing frame
// while the frame is shown (the selected object). Moving or sizing it through MoveWindow runs
// WMMove and WMSize at once: the label is marked modified, the object snaps to the grid while
// snapping is on, and the rulers repaint.
//
// A kind derives from it, sets Description, MenuId and its own fields in its constructor,
// reads its fields after this record in T(TStream&) and writes them after Store, draws in
// Paint (screen) and Print (paper), and handles its own pop-up commands in Command, passing the
// rest on to its parent's Command.

#include "objects/Commands.h"
#include "objects/PrintContext.h"
#include "platform/draw/ColorRef.h"
#include "platform/draw/GdiObjects.h"
#include "platform/draw/LogFont.h"
#include "platform/windows/WindowsObject.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>

class QMenu;
class QWidget;
class TDC;
class TObjectHost;

// The frame thickness of the old platform's windows.
constexpr int SM_CXFRAME = 4;
constexpr int SM_CYFRAME = 4;
constexpr int SM_CXBORDER = 1;
constexpr int SM_CYBORDER = 1;

// Child, visible, clip siblings, border, thick frame: every kind's window style.
constexpr int32_t LabObjFrameStyle = 0x54840000;
// A class style bit of the object's own window class, which no window system reads: the object
// has no background (text kinds) or fill (shapes). Kept in FrameStyle so that the record stays
// as it is, byte for byte, for every other object.
constexpr int32_t TransparentStyle = 0x0001;

// What lies under a point of the canvas, as the old hit test answers.
enum THitTest {
  HTNOWHERE = 0,
  HTCLIENT = 1,   // the area of a locked object: clicks select it, nothing drags it
  HTCAPTION = 2,  // the area: dragging moves the object
  HTLEFT = 10,
  HTRIGHT = 11,
  HTTOP = 12,
  HTTOPLEFT = 13,
  HTTOPRIGHT = 14,
  HTBOTTOM = 15,
  HTBOTTOMLEFT = 16,
  HTBOTTOMRIGHT = 17,
};

class TLabObjWindow : public TWindowsObject {
public:
  static constexpr uint16_t StreamId = 2002;

  // Joins the host's child list at 0, 0 with an outer size of 100 x 100.
  explicit TLabObjWindow(TObjectHost* host);
  // Version 0 records have no Locked. The window is created later (MakeWindow) so that the area
  // is the one saved, whether the frame was shown then or not.
  explicit TLabObjWindow(TStream& s);
  // The host forgets it as its selection.
  ~TLabObjWindow() override;
  void Store(TStream& s) override;

  bool FrameShown = false;     // the selection frame is shown; Attr then includes it
  TColorRef ForeColor = 0;     // text colour of text kinds, border colour of shapes
  QMenu* PopupMenu = nullptr;  // while the pop-up menu is open
  QString Description;         // shown on the status line while selected; null: none
  TColorRef BackColor = 0;     // background of text kinds, fill of shapes
  TRect PrintRect;             // the area on the page in tenths of a millimetre, y down (PreparePrint)
  uint16_t MenuId = 0;         // the kind's pop-up menu (objects/ObjectMenus.h)
  int32_t FrameStyle = LabObjFrameStyle;
  bool Locked = false;          // the area cannot be dragged
  bool PrintDidNotFit = false;  // what the last print drew ran past the area: the designer marks it
  QString PictureFile;          // pictures only; null otherwise
  int16_t Orientation = 0;      // text rotation in tenths of a degree; text kinds only
  TObjectHost* Host = nullptr;  // the canvas: set by the constructor and by SetupWindow

  // No background or fill: what lies below shows through (Transparent Background).
  bool Transparent() const { return (FrameStyle & TransparentStyle) != 0; }
  void SetTransparent(bool on) { FrameStyle = on ? (FrameStyle | TransparentStyle) : (FrameStyle & ~TransparentStyle); }
  // Whether the view fills the area with the window colour before Paint: shapes and lines
  // draw their figure alone, so that no white box shows around a circle.
  virtual bool FillsArea() const { return !Transparent(); }

  // ---- geometry, in the canvas's client coordinates
  // fx, fy: the thick frame (SM_CXFRAME) when FrameStyle has WS_THICKFRAME, else the border.
  int FrameX() const;
  int FrameY() const;
  // The frame as it is now: fx and fy while shown, 0 while hidden.
  int ShownFrameX() const { return FrameShown ? FrameX() : 0; }
  int ShownFrameY() const { return FrameShown ? FrameY() : 0; }
  QRect OuterRect() const { return QRect(Attr.X, Attr.Y, Attr.W, Attr.H); }
  QRect Area() const;
  QSize AreaSize() const { return Area().size(); }
  // The area in its own coordinates, (0, 0) at its top-left: what Paint draws into.
  TRect ClientRect() const;
  // New area size, the outer top-left corner kept (through MoveWindow).
  void SetAreaSize(int w, int h);
  // The outer rectangle's smallest size while the user sizes it (WM_GETMINMAXINFO).
  virtual QSize MinTrackSize() const { return QSize(1, 1); }
  // WM_NCHITTEST for a point of the canvas: the frame's edges and corners size the object, the
  // area drags it (HTCAPTION) unless Locked (HTCLIENT). While the frame is shown, its corner
  // squares (grip pixels a side, by default twice the frame) size it wherever they are drawn,
  // also where they reach over the area.
  THitTest HitTest(QPoint canvasPoint, int grip = 0) const;
  // The side of the corner squares by default.
  int DefaultGrip() const { return 2 * std::max(ShownFrameX(), ShownFrameY()); }

  // ---- window
  // Host from the parent, frame shown, brought to the top of the stacking order. A click or a
  // drag never restacks (a shape sent to the back stays there); new objects and the commands
  // that place or size an object do.
  void SetupWindow() override;
  void WMMove() override;
  void WMSize() override;
  // WM_USER + 1: the object removes itself once the current event is done.
  void CloseRequest() { PostCloseRequest(); }

  // ---- the kind's operations, in their old slot order
  // Screen drawing in area coordinates; the view has filled the area with the window colour.
  virtual void Paint(TDC& dc) {}
  virtual void SnapToGrid();
  // Grows (or shrinks) the outer rectangle by the frame; the area stays where it is.
  virtual void ShowFrame(bool show);
  // Squares the area on the larger side when grow, else the smaller one.
  virtual void MakeSquare(bool grow);
  // Repaints the object now and marks the label modified.
  virtual void Refresh();
  // The pop-up menu at the outer rectangle's bottom-right corner (Modify Properties).
  virtual void PropertiesMenu();
  // PrintRect for a label cell whose top-left corner lies at (left, top) on the page, 0.1 mm.
  virtual void PreparePrint(int top, int left);
  // Paper drawing; the DC is in MM_LOMETRIC (y up), so the kind negates PrintRect's y values.
  virtual void Print(TDC& dc, TPrintContext& context) {}
  // The kind draws its text smaller where it would not fit ("Shrink to Fit", checked in its menu).
  virtual bool ShrinksToFit() const { return false; }
  // The object prints a field of the current import record: the print job opens the label's
  // import file for it.
  virtual bool ReadsImportData() const { return false; }
  // Input fields (print run): Add* append the field's name; Take* take the field's value from
  // the front of the list. Every other kind leaves the lists alone.
  virtual void AddCommonName(QStringList& names) {}
  virtual void TakeCommonValue(QStringList& values) {}
  virtual void AddUniqueName(QStringList& names) {}
  virtual void TakeUniqueValue(QStringList& values) {}
  // A print run begins (keep what a failed run must put back) and ends: printed, labels reached
  // the paper (a counter steps on once more, to the number the next label gets); otherwise the
  // run failed or was abandoned and the object goes back to what it was before. True when the
  // object changed, so that the label is marked modified.
  virtual void BeginPrintRun() {}
  virtual bool EndPrintRun(bool printed) { return false; }

  // ---- responses
  // The object's command map (its pop-up menu); false when the command is not the object's.
  virtual bool Command(int id);
  // A command chosen from the pop-up menu: Command, then KeepInLabel after one that sizes,
  // rotates or aligns the object.
  void PopupCommand(int id);
  // An object whose area lies wholly outside the label's drawing area is moved, as little as it
  // takes, to lie inside it (at its left or top edge on an axis where it is larger), so that it
  // is never lost from view. Nothing for an object that shows at least in part.
  void KeepInLabel();
  // The commands after which KeepInLabel runs.
  static bool MovesOrSizes(int id);
  // The pop-up commands that act on every selected object when several are: alignment,
  // automatic size, stacking and the lock. The others (colours, fonts, texts) stay the object's.
  static bool ActsOnSelection(int id);
  // Double click: the kind's edit action; none here.
  virtual void EditAction() {}
  // Left button pressed on the object (area or frame): selected, where it lies in the stack.
  void LeftButtonDown();
  // Right button: focus, selected, then the pop-up menu at globalPos (screen coordinates).
  void RightButtonDown(const QPoint& globalPos);
  // The widget that stands for the object's window as owner of its menus and dialogs.
  QWidget* OwnerWidget() const;

protected:
  // The menu at globalPos; the chosen command goes to Command.
  void TrackPopupMenu(const QPoint& globalPos);
  // The font dialog owned by the object's window, starting from font and color, which take the
  // user's choice on OK. Gone: the object went while the dialog was open.
  enum class TFontChoice { Chosen, Cancelled, Gone };
  TFontChoice ChooseObjectFont(TLogFont& font, TColorRef& color);

private:
  void ChooseObjectColor(bool fore);
  void Align(int id);
  void AutoSize(int id);

  bool FromRecord = false;  // loaded: the stored FrameShown says whether Attr holds the frame
  bool Placed = false;      // set up in a label window: moves snap and mark the label modified
};
