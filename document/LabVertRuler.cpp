/*
 * Reuses the horizontal ruler's painting with the axis switched.
 */
#include "document/LabVertRuler.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"

void TLabVertRuler::Reposition() {
  if (!LabelWindow->Canvas) return;
  const QRect canvas = LabelWindow->CanvasScreenRect();
  // With the canvas at x 20 the ruler covers columns 1 to 20, sharing column 20.
  setGeometry(canvas.x() - 19, canvas.y(), 20, canvas.height());
}

void TLabVertRuler::Paint(TDC& dc) {
  PaintBackground(dc, false);
  PaintMarks(dc, false);
}
