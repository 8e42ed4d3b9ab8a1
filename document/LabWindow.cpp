/*
 * Lays out and runs one label window: a viewport clips a larger client area, which carries the
 * canvas view, the rulers and the units button, and scrolling simply moves that area. Sizes flow
 * one way: ClientSizeFor settles which scroll bars are needed, UpdateScrollRange derives the
 * ranges from that, and LayoutClient places everything. The document owns the installing of
 * canvases and the history, and reaches the window through two callbacks set in the constructor.
 * SetupWindow has to run after construction, as it makes the rulers and the first canvas.
 */
#include "document/LabWindow.h"
#include "objects/Commands.h"

#include "document/FrameServices.h"
#include "document/LabClientArea.h"
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/TextStyle.h"
#include "platform/draw/DC.h"
#include "stock/LabelTypes.h"
#include "stream/GlobalStream.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int ScrollLine = 8;  // pixels per arrow click

// The room the label needs beyond the client area on one axis: the margin beside it and its
// shadow; 0 when it fits.
int ScrollExtent(int canvas, int client) {
  // With a client 400 wide a canvas of 375 gives 0 and fits; one of 376 gives 1 and so an extent
  // of 6.
  const int range = canvas - client + 25;
  return range > 0 ? range + 5 : 0;
}

}  // namespace

TLabWindow::TLabWindow(const QString& title, QWidget* parent) : QWidget(parent) {
  setWindowTitle(title);
  MetricRulers = QLocale::system().measurementSystem() == QLocale::MetricSystem;
  FrameServices()->NextUntitledCount();
  Viewport = new QWidget(this);
  ClientArea = new TLabClientArea(this, Viewport);
  HorzBar = new QScrollBar(Qt::Horizontal, this);
  VertBar = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* bar : {HorzBar, VertBar}) {
    bar->setRange(0, 0);
    bar->setSingleStep(ScrollLine);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    // ScrollPosition reads both bars, so one handler serves either direction.
    connect(bar, &QScrollBar::valueChanged, this, [this] { ClientArea->move(-ScrollPosition()); });
  }
  CanvasView = std::make_unique<TPasteView>(ClientArea);
  Doc->CanvasInstalled = [this](TPasteWindow& canvas) {
    canvas.SetParentWindow(this);
    CanvasView->SetCanvas(&canvas);
  };
  Doc->HistoryChanged = [this] { UpdateUndoButton(); };
  // The callback captures this, so the destructor must remove the listener.
  LabelTypeListener = OnLabelTypeDeleted(
      [this](TLabelType* doomed, TLabelType* replacement) { LabelTypeDeleted(doomed, replacement); });
}

TLabWindow::~TLabWindow() {
  RemoveLabelTypeListener(LabelTypeListener);
  // The window may go after another one has become active: the speed bar is that one's now.
  CanvasView->SetCanvas(nullptr);
  // Cleared before the canvas goes, so that nothing in its teardown can reach UpdateUndoButton.
  // The view has let go of the canvas by then as well.
  Doc->HistoryChanged = nullptr;
  Canvas.reset();
  MarkSnapshot.reset();
}

// ---- set-up

void TLabWindow::SetupWindow() {
  ResetDefaultTextStyle();
  LabelType = TLabelDocument::DefaultLabelType();
  CurrentLabelType = LabelType;
  CreateRulers();
  NewCanvas();
  UpdateScrollRange();
  RestartHistory();
}

void TLabWindow::CreateRulers() {
  // The parts are made once; a later call only applies ShowRulers to them again and restores the
  // stacking.
  if (!UnitsButton) {
    UnitsButton = new QPushButton(ClientArea);
    UnitsButton->setGeometry(0, 0, 19, 19);
    UnitsButton->setAutoDefault(false);
    UnitsButton->setFocusPolicy(Qt::NoFocus);
    // A blank square: screen readers say what it does.
    UnitsButton->setAccessibleName(QCoreApplication::translate("Menu", "Ruler units: inches or millimetres"));
    connect(UnitsButton, &QPushButton::clicked, this, [this] { ToggleUnits(); });
  }
  if (!HorzRuler) HorzRuler = std::make_unique<TLabRulerWindow>(this);
  if (!VertRuler) VertRuler = std::make_unique<TLabVertRuler>(this);
  for (QWidget* part : {static_cast<QWidget*>(UnitsButton), static_cast<QWidget*>(HorzRuler.get()),
                        static_cast<QWidget*>(VertRuler.get())})
    part->setVisible(ShowRulers);
  // The label lies over the rulers' inner edge, as it was made after them.
  CanvasView->raise();
}

void TLabWindow::NewCanvas() { InstallCanvas(std::make_unique<TPasteWindow>(Doc.get())); }

void TLabWindow::InstallCanvas(std::unique_ptr<TPasteWindow> canvas) { Doc->InstallCanvas(std::move(canvas)); }

void TLabWindow::LabelTypeDeleted(TLabelType* doomed, TLabelType* replacement) {
  // The doomed type is only compared here, never looked into; windows that show another type stay
  // as they are.
  if (LabelType != doomed) return;
  LabelType = replacement;
  Relayout();
  Doc->Rebase();
}

void TLabWindow::Relayout() {
  if (Canvas) Canvas->Reposition();
  UpdateScrollRange();
  ClientArea->update();
}

// ---- geometry

QWidget* TLabWindow::Client() const { return ClientArea; }

QSize TLabWindow::ClientSize() const { return ClientSizeFor(ScreenCanvasSize()); }

QSize TLabWindow::ClientSizeFor(QSize canvas) const {
  int w = width();
  int h = height();
  if (!Canvas) return size();
  // A scroll bar takes its room from the client area, which may call for the other one.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // The horizontal bar is judged against the full width first. With bars of 16, a window of 400 by
  // 300 and a canvas of 380 by 270, it is needed (extent 10) and leaves a height of 284; the
  // vertical one is then needed too, which leaves 384 by 284.
  const bool horz = ScrollExtent(canvas.width(), w) > 0;
  if (horz) h -= bar;
  if (ScrollExtent(canvas.height(), h) > 0) {
    w -= bar;
    // The vertical bar can call for the horizontal one: a canvas of 370 by 290 in the same window
    // fits across 400, but not across the remaining 384.
    if (!horz && ScrollExtent(canvas.width(), w) > 0) h -= bar;
  }
  return QSize(std::max(0, w), std::max(0, h));
}

void TLabWindow::UpdateScrollRange() {
  // This size already excludes the bars, so the ranges below agree with the bars that
  // ClientSizeFor allowed for.
  const QSize client = ClientSize();
  QPoint range;
  const QSize canvas = ScreenCanvasSize();
  if (Canvas)
    range = QPoint(ScrollExtent(canvas.width(), client.width()), ScrollExtent(canvas.height(), client.height()));
  LayoutClient(client, range);
}

void TLabWindow::LayoutClient(QSize client, QPoint range) {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int w = range.y() > 0 ? std::max(0, width() - bar) : width();
  const int h = range.x() > 0 ? std::max(0, height() - bar) : height();
  Viewport->setGeometry(0, 0, w, h);
  HorzBar->setGeometry(0, h, w, bar);
  VertBar->setGeometry(w, 0, bar, h);
  HorzBar->setRange(0, range.x());
  VertBar->setRange(0, range.y());
  HorzBar->setPageStep(std::max(1, client.width()));
  VertBar->setPageStep(std::max(1, client.height()));
  HorzBar->setVisible(range.x() > 0);
  VertBar->setVisible(range.y() > 0);
  // The area is larger than the client by exactly the range, so at full scroll its far edge meets
  // the viewport's: a client of 384 with a range of 26 makes it 410 wide.
  ClientArea->resize(client.width() + range.x(), client.height() + range.y());
  // Setting a range moves the area only when the bar has to clamp its value; this covers the other
  // cases.
  ClientArea->move(-ScrollPosition());
}

QPoint TLabWindow::ScrollRange() const { return QPoint(HorzBar->maximum(), VertBar->maximum()); }

QPoint TLabWindow::ScrollPosition() const { return QPoint(HorzBar->value(), VertBar->value()); }

void TLabWindow::ScrollTo(QPoint position) {
  // The bars clamp the position to their present ranges and move the client area through
  // valueChanged, so after a change of layout the ranges must be updated before this is called.
  HorzBar->setValue(position.x());
  VertBar->setValue(position.y());
}

void TLabWindow::WMSize() {
  // A resize gives up the scroll position, so the canvas is placed and the new ranges are set from
  // the origin.
  ScrollTo(QPoint(0, 0));
  if (Canvas && Canvas->HasWindow()) Canvas->Reposition();
  UpdateScrollRange();
  ClientArea->update();
}

void TLabWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  WMSize();
}

void TLabWindow::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    // Ctrl and the wheel zoom about the pointer.
    const int direction = event->angleDelta().y() > 0 ? 1 : event->angleDelta().y() < 0 ? -1 : 0;
    if (direction) SetZoom(NextZoom(ZoomPercent, direction), event->position().toPoint());
    event->accept();
    return;
  }
  // A plain wheel goes to the vertical bar, and to the horizontal one only when the vertical is
  // not shown. Without either there is nothing to scroll.
  QScrollBar* bar = VertBar->isVisibleTo(this) ? VertBar : HorzBar;
  if (!bar->isVisibleTo(this)) return;
  QApplication::sendEvent(bar, event);
}

void TLabWindow::PlaceRulers() {
  const QRect canvas = CanvasScreenRect();
  if (HorzRuler) HorzRuler->Reposition();
  if (VertRuler) VertRuler->Reposition();
  // The button fills the corner between the rulers: with the canvas at 20, 20 it covers pixels 1
  // to 19 on both axes.
  if (UnitsButton) UnitsButton->setGeometry(canvas.x() - 19, canvas.y() - 19, 19, 19);
}

void TLabWindow::InvalidateRulers() {
  if (HorzRuler) HorzRuler->update();
  if (VertRuler) VertRuler->update();
}

void TLabWindow::Paint(TDC& dc) {
  if (!Canvas) return;
  const QRect canvas = CanvasScreenRect();
  const int left = canvas.x();
  const int top = canvas.y();
  const int right = left + canvas.width();
  const int bottom = top + canvas.height();
  // Along the right and bottom edges; beside the rulers it starts level with them.
  const int o = ShowRulers ? -15 : 5;
  const TPen pen = dc.SelectPen(StockPen(BLACK_PEN));
  const TBrush brush = dc.SelectBrush(StockBrush(DKGRAY_BRUSH));
  // Two bars five pixels thick that share the corner. A canvas of 100 by 50 at 20, 20 without
  // rulers gets one from 120, 25 to 125, 75 and one from 25, 70 to 125, 75.
  dc.Rectangle(right, top + o, right + 5, bottom + 5);
  dc.Rectangle(left + o, bottom, right + 5, bottom + 5);
  // The DC belongs to the caller, so its pen and brush are put back.
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void TLabWindow::LeftButtonDown() {
  if (Canvas) Canvas->DeselectAll();
}

// ---- snapshots

void TLabWindow::RestoreSnapshot(TGlobalStream& snapshot) { Doc->RestoreState(snapshot.Block()); }

// Runs whenever the document reports a changed history.
void TLabWindow::UpdateUndoButton() const { FrameServices()->EnableButton(cmUndo, CanUndo()); }
