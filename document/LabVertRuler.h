#pragma once
// The vertical ruler of a label window, along the left edge of the canvas, with its marks along
// its right edge (document/LabRulerWindow.h).

#include "document/LabRulerWindow.h"

class TLabVertRuler : public TLabRulerWindow {
public:
  using TLabRulerWindow::TLabRulerWindow;

  // Left of the canvas: at (left - 19, top), 20 wide, as high as the canvas.
  void Reposition() override;
  void Paint(TDC& dc) override;
};
