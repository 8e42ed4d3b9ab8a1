#pragma once
// The scrolled area of a label window: the light grey ground that holds the canvas, the rulers
// and the units button (in the coordinates the canvas is placed in), with the label's drop
// shadow. A press on the ground itself clears the selection.

#include <QWidget>

class TLabWindow;

class TLabClientArea : public QWidget {
public:
  TLabClientArea(TLabWindow* window, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TLabWindow* Window;
};
