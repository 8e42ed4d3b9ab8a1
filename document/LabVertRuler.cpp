#include "document/LabVertRuler.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"

void TLabVertRuler::Reposition() {
  const TPasteWindow* canvas = LabelWindow->Canvas.get();
  if (!canvas) return;
  setGeometry(canvas->Attr.X - 19, canvas->Attr.Y, 20, canvas->Attr.H);
}

void TLabVertRuler::Paint(TDC& dc) {
  PaintBackground(dc, false);
  PaintMarks(dc, false);
}
