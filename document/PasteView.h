#pragma once
// The canvas on screen: a white widget with a one-pixel border at the canvas's Attr rectangle.
// It paints the grid, then the objects bottom to top, each clipped to its outer rectangle with
// its area's top-left corner as origin, then the selection frames; and it does the window
// tracking of the old system: a press selects (and brings to the front) the object under the
// pointer, dragging its area moves it (unless locked), dragging its frame sizes it, live,
// through MoveWindow; the right button opens its pop-up menu; a double click its edit action.
// The keyboard works it too (document/PasteViewKeys.cpp), and assistive technology sees each object
// (document/CanvasAccessible.h).
//
// Several objects: Shift and a click adds an object to the selection or takes it out; a drag on
// empty canvas draws a band that selects the objects lying wholly within it (with Shift, in
// addition to those selected); dragging one of several selected objects moves them all.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

class TLabObjWindow;
class TPasteWindow;
class QPainter;
class TDC;

class TPasteView : public QWidget {
  Q_OBJECT

public:
  explicit TPasteView(QWidget* parent = nullptr);
  ~TPasteView() override;

  // The canvas shown (none: an empty view); the canvas learns of its view.
  void SetCanvas(TPasteWindow* canvas);
  TPasteWindow* Canvas() const { return Shown; }
  // Follows the canvas's Attr rectangle.
  void SyncGeometry();

  // Everything the widget paints, on any device context whose origin is the widget's corner.
  void PaintCanvas(TDC& dc) const;

  // The label window's zoom; 1 without one.
  double Scale() const;
  // The canvas's client coordinates (label pixels, inside the border) of a widget point, and back.
  QPoint ToCanvas(QPoint widgetPoint) const;
  QPoint FromCanvas(QPoint canvasPoint) const;
  // A rectangle of the drawing area in screen pixels, from the drawing area's corner.
  QRect ScreenRect(const QRect& canvasRect) const;
  // The selection has changed: assistive technology hears of the object chosen.
  void SelectionShown();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  // The band being drawn, in the canvas's client coordinates; empty when none is.
  QRect Band() const;

private:
  struct TTracking;
  struct TBand;
  void PaintObject(QPainter& painter, TLabObjWindow& obj, const QRect& client) const;
  void PaintFrame(TDC& dc, const TLabObjWindow& obj) const;
  void PaintDidNotFit(QPainter& painter, QSize area) const;
  void PaintBand(QPainter& painter, const QRect& band) const;
  // Start and Track take widget points: a drag moves by the pointer's way at the zoom.
  void StartTracking(TLabObjWindow& obj, int hit, QPoint widgetPoint);
  void Track(QPoint widgetPoint);
  void MoveTracked(QPoint delta);
  void EndBand();
  void UpdateCursor(QPoint canvasPoint);
  TLabObjWindow* ObjectAt(QPoint canvasPoint) const;
  // The object a press there reaches, and how: a selected object's frame and corner squares
  // come first, above any object stacked over them, so that what shows as a handle sizes.
  TLabObjWindow* HitObjectAt(QPoint canvasPoint, int& hit) const;
  // The side of the corner squares in label pixels: twice the frame, and never less than
  // eight screen pixels, so that they can be caught at any zoom.
  int Grip(const TLabObjWindow& obj) const;
  // Tab and Shift+Tab: the next or previous object in stacking order, alone, comes first after none.
  void ChooseNext(bool forward);

  TPasteWindow* Shown = nullptr;
  std::unique_ptr<TTracking> Tracking;
  std::unique_ptr<TBand> Banding;
};
