#pragma once
// The horizontal ruler of a label window, along the top edge of the canvas: a raised grey strip
// with a mark every 2 mm or every sixteenth of an inch (the label window's MetricRulers) and a
// white band over the extent of the selected object. It holds no state of its own: everything it
// shows comes from its label window. The vertical ruler (document/LabVertRuler.h) is the same
// along the left edge.
//
// It is 20 pixels thick with a one-pixel black border and overlaps the canvas by one pixel, so
// that its client area starts where the canvas's drawing area starts on its axis.

#include <QSize>
#include <QWidget>
#include <algorithm>

class TDC;
class TLabWindow;
struct TRect;

class TLabRulerWindow : public QWidget {
public:
  // Sits in the label window's client area, beside the canvas.
  explicit TLabRulerWindow(TLabWindow* window);

  // Above the canvas: at (left, top - 19), as wide as the canvas, 20 high. Nothing without a canvas.
  virtual void Reposition();
  // The client area, in its own coordinates: background, then the marks along the bottom edge.
  virtual void Paint(TDC& dc);
  // The raised strip and the selected object's band; nothing while the program shuts down or
  // without a canvas.
  void PaintBackground(TDC& dc, bool horizontal);

  // Inside the border.
  QSize ClientSize() const { return QSize(std::max(0, width() - 2), std::max(0, height() - 2)); }

protected:
  // The marks from the origin on, one step apart, until one lies past the far edge.
  void PaintMarks(TDC& dc, bool horizontal);
  // The border, then Paint in client coordinates, clipped to the client area.
  void paintEvent(QPaintEvent* event) override;
  // A click on a ruler is the ruler's: it does not clear the selection as the window's own area does.
  void mousePressEvent(QMouseEvent* event) override;

  TLabWindow* LabelWindow;

private:
  // The selected objects' areas together, in this ruler's client coordinates; false when nothing
  // is selected.
  bool SelectedArea(TRect& area) const;
  bool CanPaint() const;
};
