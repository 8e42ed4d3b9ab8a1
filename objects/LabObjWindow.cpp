/*
 * Holds the position, frame, colours and lock of an object on a label and turns clicks and menu
 * commands into changes to them. Attr is the outer rectangle; the area is worked out from it by
 * taking off the frame while that is shown. Aligning, sizing and snapping go through MoveWindow,
 * whose responses snap and report to the host only once SetupWindow has placed the object. A menu
 * choice runs from TrackPopupMenu, through the host if there is one, to Command. Where a call may
 * end the object's life, a LifeToken taken beforehand tells whether its members may still be used.
 */
#include "objects/LabObjWindow.h"

#include "dialogs/GridSettings.h"
#include "objects/ObjectHost.h"
#include "objects/ObjectMenus.h"
#include "objects/TextStyle.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/MulDiv.h"
#include "platform/windows/ColorDialog.h"
#include "platform/windows/FontDialog.h"
#include "platform/windows/NextTick.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace {

// The menu's greyed last entry of a picture: its file name, after a separator.
void AddPictureFileItem(QMenu& menu, const QString& fileName) {
  // The separator carries the same command as the name, so both can be found by one id.
  SetMenuCommand(menu.addSeparator(), cmPictureFileItem);
  QAction* name = menu.addAction(fileName);
  SetMenuCommand(name, cmPictureFileItem);
  name->setEnabled(false);
}

// The last grid position not past current, starting one step after -frameUnits; 0 when even
// the first lies past it.
int SnappedPosition(int current, double frameUnits, double step, int pixelsPerInch, bool metric) {
  // Starting at minus the frame puts the area, not the frame, on the grid. With 96 pixels an inch,
  // a quarter-inch step and a 4-pixel frame the positions are 20, 44, 68 and so on: an object at
  // 50 goes to 44, where its area starts at 48, two steps in. One at 10 lies before the first
  // position and goes to 0.
  TTickRun run(metric, step, pixelsPerInch, -frameUnits);
  // A step that does not advance would keep the loop below from ending.
  if (!run.Advances()) return current;
  int last = run.Next().Pixel;
  if (last > current) return 0;
  for (int next = run.Next().Pixel; next <= current; next = run.Next().Pixel) last = next;
  return last;
}

// Commands 7001 to 7003, 7101 to 7103, 8001 to 8004 and 8101 to 8104.
bool AlignsOrAutoSizes(int id) {
  // The range tests need the command numbers of each group to stay consecutive.
  const auto in = [id](int first, int last) { return id >= first && id <= last; };
  return in(cmAlignLeft, cmAlignRight) || in(cmAlignTop, cmAlignBottom) || in(cmAutoWidth, cmAutoWidth + 3) ||
         in(cmAutoHeight, cmAutoHeight + 3);
}

}  // namespace

TLabObjWindow::TLabObjWindow(TObjectHost* host) : TWindowsObject(host ? host->HostWindow() : nullptr), Host(host) {
  SetFlags(wbKBHandler, true);
  Attr.Style = FrameStyle;
  Attr.W = 100;
  Attr.H = 100;
}

TLabObjWindow::TLabObjWindow(TStream& s) : TWindowsObject(s), FromRecord(true) {
  // The fields are read in exactly the order Store writes them.
  TStreamLevel level(s, "TLabObjWindow");
  const int16_t version = s.ReadInt("version");
  FrameShown = s.ReadBool("FrameShown");
  BackColor = TColorRef(s.ReadLong("BackColor"));
  ForeColor = TColorRef(s.ReadLong("ForeColor"));
  Description = s.StrRead("Description");
  FrameStyle = s.ReadLong("FrameStyle");
  Locked = version > 0 ? s.ReadBool("Locked") : false;
}

TLabObjWindow::~TLabObjWindow() {
  // A loaded object has no host until SetupWindow runs.
  if (Host) Host->ForgetObject(this);
}

void TLabObjWindow::Store(TStream& s) {
  TWindowsObject::Store(s);
  // Version 1 says that Locked follows; the loading constructor reads it only for versions above
  // 0.
  s.WriteInt(1);
  s.WriteBool(FrameShown);
  s.WriteLong(int32_t(BackColor));
  s.WriteLong(int32_t(ForeColor));
  s.StrWrite(Description);
  s.WriteLong(FrameStyle);
  s.WriteBool(Locked);
}

// ---- geometry

int TLabObjWindow::FrameX() const { return (FrameStyle & WS_THICKFRAME) ? SM_CXFRAME : SM_CXBORDER; }
int TLabObjWindow::FrameY() const { return (FrameStyle & WS_THICKFRAME) ? SM_CYFRAME : SM_CYBORDER; }

QRect TLabObjWindow::Area() const {
  const int fx = ShownFrameX();
  const int fy = ShownFrameY();
  // An outer width of 100 with a 4-pixel frame leaves an area 92 wide. A rectangle smaller than
  // its frame gives an empty area, never a negative one.
  return QRect(Attr.X + fx, Attr.Y + fy, std::max(0, Attr.W - 2 * fx), std::max(0, Attr.H - 2 * fy));
}

TRect TLabObjWindow::ClientRect() const {
  const QSize size = AreaSize();
  return TRect{0, 0, size.width(), size.height()};
}

void TLabObjWindow::SetAreaSize(int w, int h) {
  // Adds the frame that Area takes off, so the area comes out at w x h whether the frame is shown
  // or hidden.
  MoveWindow(Attr.X, Attr.Y, int16_t(w + 2 * ShownFrameX()), int16_t(h + 2 * ShownFrameY()));
}

THitTest TLabObjWindow::HitTest(QPoint p, int grip) const {
  const QRect outer = OuterRect();
  if (!outer.contains(p)) return HTNOWHERE;
  const QRect area = Area();
  // The corner squares, as far as they are drawn.
  const int reach = FrameShown ? (grip > 0 ? grip : DefaultGrip()) : 0;
  if (reach > 0) {
    // QRect's right() is the last pixel inside, so both sides reach equally far: with a width of
    // 100 at 0 and a reach of 8, the squares cover 0 to 7 and 92 to 99.
    const bool nearLeft = p.x()<outer.left() + reach, nearRight = p.x()> outer.right() - reach;
    const bool nearTop = p.y()<outer.top() + reach, nearBottom = p.y()> outer.bottom() - reach;
    if (nearTop && (nearLeft || nearRight)) return nearLeft ? HTTOPLEFT : HTTOPRIGHT;
    if (nearBottom && (nearLeft || nearRight)) return nearLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
  }
  // Tested after the corner squares, which therefore win where they overlap the area, even on a
  // locked object.
  if (area.contains(p)) return Locked ? HTCLIENT : HTCAPTION;
  // From here on the point lies on the frame itself, outside the area.
  const bool left = p.x() < area.left(), right = !left && p.x() > area.right();
  const bool top = p.y() < area.top(), bottom = !top && p.y() > area.bottom();
  if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  return left ? HTLEFT : HTRIGHT;
}

// ---- window

void TLabObjWindow::SetupWindow() {
  TWindowsObject::SetupWindow();
  Host = dynamic_cast<TObjectHost*>(Parent);
  // A record saved without the frame holds the area itself: the window grows around it.
  if (FromRecord && !FrameShown) {
    // An area saved at 20 with a width of 50 gets an outer rectangle at 16 with a width of 58 when
    // the frame is 4 thick. FrameX is used because ShownFrameX is still 0 here.
    Attr.X = int16_t(Attr.X - FrameX());
    Attr.Y = int16_t(Attr.Y - FrameY());
    Attr.W = int16_t(Attr.W + 2 * FrameX());
    Attr.H = int16_t(Attr.H + 2 * FrameY());
  }
  // Cleared so that the rectangle is not grown a second time.
  FromRecord = false;
  FrameShown = true;
  // The size a new window reports while it is created, before it knows its label window.
  WMSize();
  BringWindowToTop();
  // Set last, so that the size response and the restacking above neither snap the object nor
  // report a move.
  Placed = Host && Host->InLabelWindow();
}

void TLabObjWindow::WMMove() {
  // Placed is true only with a host, so Host needs no test of its own after this.
  if (!Placed) return;
  Host->SetModified();
  if (Host->SnapGrid()) SnapToGrid();
  Host->ObjectMoved();
}

void TLabObjWindow::WMSize() {
  // Unlike a move, a size marks the label modified even before the object is placed.
  if (Host) Host->SetModified();
  if (!Placed) return;
  if (Host->SnapGrid()) SnapToGrid();
  Host->ObjectMoved();
}

// ---- operations

void TLabObjWindow::SnapToGrid() {
  const TGridSettings* grid = Placed ? Host->SnapGrid() : nullptr;
  double horz = 0, vert = 0;
  if (!FrameShown || !grid || !GridSpacing(*grid, horz, vert)) return;
  // The grid counts in inches or in millimetres, so the frame's pixels are converted to the same
  // unit: 4 pixels at 96 an inch are about 1.06 mm.
  const bool metric = grid->Inches != 1;
  const double unitsPerInch = metric ? 25.4 : 1.0;
  const double fyUnits = double(FrameY()) / ScreenPixelsY * unitsPerInch;
  const double fxUnits = double(FrameX()) / ScreenPixelsX * unitsPerInch;
  const int top = SnappedPosition(Attr.Y, fyUnits, vert, ScreenPixelsY, metric);
  const int left = SnappedPosition(Attr.X, fxUnits, horz, ScreenPixelsX, metric);
  // MoveWindow runs WMMove, which calls this method again. The object is then already on the grid,
  // and this test ends the recursion.
  if (top == Attr.Y && left == Attr.X) return;
  MoveWindow(int16_t(left), int16_t(top), Attr.W, Attr.H);
}

void TLabObjWindow::ShowFrame(bool show) {
  if (show == FrameShown) return;
  // The area stays put, so neither the label nor the snapping hears of it.
  const int sign = show ? 1 : -1;
  // Showing moves the corner out by one frame and adds two to the size; hiding does the reverse.
  // Attr is written directly because MoveWindow would run the move and size responses.
  Attr.X = int16_t(Attr.X - sign * FrameX());
  Attr.Y = int16_t(Attr.Y - sign * FrameY());
  Attr.W = int16_t(Attr.W + sign * 2 * FrameX());
  Attr.H = int16_t(Attr.H + sign * 2 * FrameY());
  FrameShown = show;
  Invalidate();
}

void TLabObjWindow::MakeSquare(bool grow) {
  const QSize area = AreaSize();
  // An area that is already square causes no further move or size response.
  if (area.width() == area.height()) return;
  const int side = grow ? std::max(area.width(), area.height()) : std::min(area.width(), area.height());
  SetAreaSize(side, side);
}

void TLabObjWindow::Refresh() {
  Invalidate();
  if (Host) Host->SetModified();
}

void TLabObjWindow::PropertiesMenu() {
  QPoint corner(Attr.X + Attr.W, Attr.Y + Attr.H);
  QWidget* owner = OwnerWidget();
  if (owner && Host) corner = owner->mapToGlobal(Host->OwnerPoint(corner));
  TrackPopupMenu(corner);
}

void TLabObjWindow::PreparePrint(int top, int left) {
  // The area's corner from the canvas's outer corner: one border pixel further.
  const QRect area = Area();
  const int x0 = area.x() + 1;
  const int y0 = area.y() + 1;
  // There are 254 tenths of a millimetre in an inch, so pixel 96 at 96 pixels an inch lands at
  // 254. The right and bottom edges are converted as positions, not as rounded sizes added on, so
  // objects that touch on screen share an edge on paper.
  PrintRect.Left = MulDiv(x0, 254, ScreenPixelsX) + left;
  PrintRect.Right = MulDiv(x0 + area.width(), 254, ScreenPixelsX) + left;
  PrintRect.Top = MulDiv(y0, 254, ScreenPixelsY) + top;
  PrintRect.Bottom = MulDiv(y0 + area.height(), 254, ScreenPixelsY) + top;
}

// ---- responses

bool TLabObjWindow::Command(int id) {
  switch (id) {
    case cmForeColor: ChooseObjectColor(true); return true;
    case cmBackColor: ChooseObjectColor(false); return true;
    case cmAlignLeft:
    case cmCentreHorizontally:
    case cmAlignRight:
    case cmAlignTop:
    case cmCentreVertically:
    case cmAlignBottom: Align(id); return true;
    case cmBringToFront: BringWindowToTop(); return true;
    case cmSendToBack: SendWindowToBack(); return true;
    case cmLockPosition: Locked = !Locked; return true;
    case cmTransparent:
      SetTransparent(!Transparent());
      Refresh();
      return true;
    default: break;
  }
  // Each group has four commands, for the whole label size down to a quarter of it.
  if ((id >= cmAutoWidth && id < cmAutoWidth + 4) || (id >= cmAutoHeight && id < cmAutoHeight + 4)) {
    AutoSize(id);
    return true;
  }
  return false;
}

bool TLabObjWindow::MovesOrSizes(int id) {
  return AlignsOrAutoSizes(id) || (id >= cm0Degrees && id <= cm270Degrees) || id == cmOriginalSize ||
         id == cmOriginalAspectRatio || id == cmServerSize || id == cmSizeFrameToText;
}

bool TLabObjWindow::ActsOnSelection(int id) {
  return AlignsOrAutoSizes(id) || id == cmBringToFront || id == cmSendToBack || id == cmLockPosition ||
         id == cmTransparent;
}

void TLabObjWindow::PopupCommand(int id) {
  // A command may remove the object, in which case KeepInLabel must not run on it.
  const std::weak_ptr<void> alive = LifeToken();
  Command(id);
  if (!alive.expired() && MovesOrSizes(id)) KeepInLabel();
}

void TLabObjWindow::KeepInLabel() {
  if (!Host) return;
  const QRect label(QPoint(0, 0), Host->LabelClientSize());
  const QRect area = Area();
  // Left plus width is used because QRect's right() is one pixel less.
  const bool shows = area.left() < label.width() && area.left() + area.width() > 0 && area.top() < label.height() &&
                     area.top() + area.height() > 0;
  // An empty label has no inside to move the object into.
  if (shows || label.isEmpty()) return;
  // In a label 300 wide, an area 50 wide goes from 320 to 250, and from -80 to 0. If the area is
  // wider than the label, the inner minimum is negative and the outer maximum gives 0.
  const int x = std::max(0, std::min(area.left(), label.width() - area.width()));
  const int y = std::max(0, std::min(area.top(), label.height() - area.height()));
  // The outer corner moves by as much as the area has to, which leaves the frame around it
  // unchanged.
  MoveWindow(int16_t(Attr.X + x - area.left()), int16_t(Attr.Y + y - area.top()), Attr.W, Attr.H);
}

void TLabObjWindow::ChooseObjectColor(bool fore) {
  // The dialog starts at the colour the object has.
  TColorRef color = fore ? ForeColor : BackColor;
  if (::ChooseColor(OwnerWidget(), color)) {
    (fore ? ForeColor : BackColor) = color;
    (fore ? DefaultForeColor : DefaultBackColor) = color;
  }
  Refresh();
}

void TLabObjWindow::Align(int id) {
  if (!Host) return;
  const int fx = ShownFrameX();
  const int fy = ShownFrameY();
  const QSize area = AreaSize();
  const int width = Host->LabelClientSize().width();
  const int height = Host->LabelClientSize().height();
  int x = Attr.X;
  int y = Attr.Y;
  // The area is what gets aligned, so the frame may hang over the label's edge. In a label 300
  // wide, an area of 92 with a 4-pixel frame goes to -4 for left, 100 for centre and 204 for
  // right, where the area ends exactly at 300.
  switch (id) {
    case cmAlignLeft: x = -fx; break;
    case cmCentreHorizontally: x = width / 2 - (2 * fx + area.width()) / 2; break;
    case cmAlignRight: x = width - area.width() - fx; break;
    case cmAlignTop: y = -fy; break;
    case cmCentreVertically: y = height / 2 - (2 * fy + area.height()) / 2; break;
    case cmAlignBottom: y = height - area.height() - fy; break;
    default: return;
  }
  const std::weak_ptr<void> alive = LifeToken();
  MoveWindow(int16_t(x), int16_t(y), Attr.W, Attr.H);
  if (!alive.expired()) BringWindowToTop();
}

void TLabObjWindow::AutoSize(int id) {
  if (!Host) return;
  const QSize area = AreaSize();
  const QSize label = Host->LabelOuterSize();
  const std::weak_ptr<void> alive = LifeToken();
  // Telling the two groups apart this way needs the width commands to be numbered below the height
  // commands. The command's place in its group gives the divisor: the third width command makes
  // the area of a label 400 wide 133 wide, the remainder dropped.
  if (id < cmAutoHeight)
    SetAreaSize(label.width() / (id - cmAutoWidth + 1), area.height());
  else
    SetAreaSize(area.width(), label.height() / (id - cmAutoHeight + 1));
  if (!alive.expired()) BringWindowToTop();
}

void TLabObjWindow::LeftButtonDown() {
  if (Host) Host->SelectObject(this);
}

void TLabObjWindow::RightButtonDown(const QPoint& globalPos) {
  if (QWidget* owner = OwnerWidget()) owner->setFocus(Qt::MouseFocusReason);
  // Selecting runs host code, so the object is checked again before its menu opens.
  const std::weak_ptr<void> alive = LifeToken();
  if (Host) Host->SelectObject(this);
  if (!alive.expired()) TrackPopupMenu(globalPos);
}

QWidget* TLabObjWindow::OwnerWidget() const { return Host ? Host->OwnerWidget() : nullptr; }

TLabObjWindow::TFontChoice TLabObjWindow::ChooseObjectFont(TLogFont& font, TColorRef& color) {
  // The dialog works on copies because font and color may refer to the object's own members, which
  // must not be written once it is gone.
  TLogFont chosenFont = font;
  TColorRef chosenColor = color;
  const std::weak_ptr<void> alive = LifeToken();
  const bool chosen = ChooseFont(OwnerWidget(), chosenFont, chosenColor, true);
  if (alive.expired()) return TFontChoice::Gone;
  if (!chosen) return TFontChoice::Cancelled;
  font = chosenFont;
  color = chosenColor;
  return TFontChoice::Chosen;
}

void TLabObjWindow::TrackPopupMenu(const QPoint& globalPos) {
  const TMenuResource* resource = FindObjectMenu(MenuId);
  // The resource's first entry has to be a pop-up; its items become the menu. Otherwise no menu
  // appears.
  if (!resource || resource->Items.empty() || !resource->Items.front().IsPopup()) return;
  QMenu menu(OwnerWidget());
  BuildMenu(menu, resource->Items.front().Items);
  CheckMenuCommand(menu, cmLockPosition, Locked);
  CheckMenuCommand(menu, cmTransparent, Transparent());
  CheckMenuCommand(menu, cmShrinkToFit, ShrinksToFit());
  if (!PictureFile.isEmpty()) AddPictureFileItem(menu, PictureFile);
  // Points at a local, so it is cleared after the menu closes, unless the object went in the
  // meantime.
  PopupMenu = &menu;
  const std::weak_ptr<void> alive = LifeToken();
  const int command = MenuCommand(menu.exec(globalPos));
  if (alive.expired()) return;
  PopupMenu = nullptr;
  // 0 means nothing was chosen, and the picture's file name is only shown, not a command to run.
  if (command == 0 || command == cmPictureFileItem) return;
  if (Host)
    Host->RunPopupCommand(this, command);
  else
    PopupCommand(command);
}
