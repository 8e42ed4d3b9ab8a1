/*
 * Draws the placeholder for a missing picture and limits how often its file is looked for.
 * PaintMissingPicture puts back the pen, brush, font, text colour and background mode it changed.
 */
#include "objects/MissingPicture.h"

#include "platform/desktop/VisibleName.h"
#include "platform/draw/DC.h"
#include "platform/draw/LogFont.h"

void PaintMissingPicture(TDC& dc, const TRect& area, const QString& fileName) {
  const TPen pen = dc.SelectPen(CreatePen(PS_DASH, 1, RGB(200, 0, 0)));
  const TBrush brush = dc.SelectBrush(StockBrush(NULL_BRUSH));
  dc.Rectangle(area.Left, area.Top, area.Right, area.Bottom);
  dc.MoveTo(area.Left, area.Top);
  dc.LineTo(area.Right, area.Bottom);
  dc.MoveTo(area.Right, area.Top);
  dc.LineTo(area.Left, area.Bottom);
  TLogFont font;
  font.lfHeight = -11;
  font.SetFaceName("Arial");
  const TLogFont oldFont = dc.SelectFont(font);
  const TColorRef colour = dc.SetTextColor(RGB(200, 0, 0));
  const int mode = dc.SetBkMode(OPAQUE);
  TRect text = area;
  // Cutting at the last backslash and then at the last slash leaves the bare name for either kind
  // of path: pics\logo.bmp gives logo.bmp.
  dc.DrawText(VisibleName(fileName.section('\\', -1).section('/', -1)), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(mode);
  dc.SetTextColor(colour);
  dc.SelectFont(oldFont);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

bool TPictureRetry::Due() {
  // A refusal leaves the timer running, so frequent asking does not put off the next look.
  if (Timer.isValid() && Timer.elapsed() < IntervalMs) return false;
  Timer.start();
  return true;
}
