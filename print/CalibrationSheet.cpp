/*
 * Prints one page with a cross, two edge scales and, when a stock is given, the outlines of its
 * labels. All drawing goes through TSheetPen, which takes positions from the paper's corner in
 * tenths of a millimetre and converts them to the device context's coordinates. DrawSheet must
 * therefore set the map mode and work out the printing offset before the pen is made.
 */
#include "print/CalibrationSheet.h"
#include <QCoreApplication>

#include "platform/draw/DC.h"
#include "print/PrinterTarget.h"
#include "print/SheetLayout.h"
#include "print/StockPage.h"
#include "stock/LabelType.h"
#include "stock/StockSettings.h"

#include <QPrinter>

namespace {

// Draws in tenths of a millimetre from the sheet's top-left corner, y downwards.
class TSheetPen {
public:
  TSheetPen(TDC& dc, QPoint offset) : Dc(dc), Offset(offset) {}
  void Line(int x0, int y0, int x1, int y1) {
    // The offset is subtracted because the context's origin lies at the printing offset, not at
    // the paper's corner, and y is negated because it grows upwards in MM_LOMETRIC. With an offset
    // of (40, 50) the point (300, 300) is drawn at (260, -250).
    Dc.MoveTo(x0 - Offset.x(), -(y0 - Offset.y()));
    Dc.LineTo(x1 - Offset.x(), -(y1 - Offset.y()));
  }
  void Box(int left, int top, int right, int bottom) {
    Dc.Rectangle(left - Offset.x(), -(top - Offset.y()), right - Offset.x(), -(bottom - Offset.y()));
  }
  void Text(int x, int y, const QString& text) { Dc.TextOut(x - Offset.x(), -(y - Offset.y()), text); }

private:
  TDC& Dc;
  QPoint Offset;
};

void DrawCross(TSheetPen& pen) {
  const int c = int(CalibrationCrossMm * 10);
  // By GDI convention the end point of a line and the far edges of a rectangle are left out, hence
  // the extra unit: with c = 300 the arm covers 150 to 450, even on both sides.
  pen.Line(c - 150, c, c + 151, c);
  pen.Line(c, c - 150, c, c + 151);
  pen.Box(c - 50, c - 50, c + 51, c + 51);
}

// Millimetres along the top edge, 5 mm below it: a tick each mm, longer each 5, numbered each 10.
void DrawMillimetres(TSheetPen& pen, int width) {
  for (int mm = 0; mm * 10 <= width; ++mm) {
    const int length = mm % 10 == 0 ? 60 : mm % 5 == 0 ? 40 : 20;
    pen.Line(mm * 10, 0, mm * 10, length);
    if (mm % 10 == 0 && mm > 0) pen.Text(mm * 10 + 8, 50, QString::number(mm));
  }
}

// Inches down the left edge: a tick each eighth, longer each half, numbered each inch.
void DrawInches(TSheetPen& pen, int height) {
  // Multiplying before dividing keeps the rounding from adding up: the first eighth falls at 31
  // instead of 31.75, but the eighth one at exactly 254.
  for (int eighth = 0; eighth * 254 / 8 <= height; ++eighth) {
    const int y = eighth * 254 / 8;
    const int length = eighth % 8 == 0 ? 60 : eighth % 4 == 0 ? 40 : 20;
    pen.Line(0, y, length, y);
    if (eighth % 8 == 0 && eighth > 0) pen.Text(70, y - 20, QString("%1 in").arg(eighth / 8));
  }
}

void DrawStock(TSheetPen& pen, const TLabelType& stock) {
  const TSheetLayout layout(stock);
  for (int i = 0; i < layout.Positions(); ++i) {
    const TLabelOrigin o = layout.Origin(i);
    pen.Box(o.Left, o.Top, o.Right, o.Bottom);
  }
}

QString PrinterShown(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) return "a PDF file";
  return printer.printerName();
}

void DrawSheet(TDC& dc, const QPrinter& printer, const TLabelType* stock) {
  dc.SetMapMode(MM_LOMETRIC);
  QPoint device;
  if (!dc.GetPrintingOffset(device)) device = QPoint();
  // Taking the difference of two converted points cancels any shift of the origin and leaves a
  // pure distance. Its y comes out negative in this map mode, so the pen gets the absolute value.
  const QPoint offset = dc.DPtoLP(device) - dc.DPtoLP(QPoint());
  TSheetPen pen(dc, QPoint(offset.x(), std::abs(offset.y())));
  // The full sheet, margins included, because both scales start at the paper's edges; a width of
  // 210 mm gives ticks up to 2100.
  const QSizeF mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
  dc.SelectPen(StockPen(BLACK_PEN));
  dc.SelectBrush(StockBrush(NULL_BRUSH));
  TLogFont font;
  font.lfHeight = -30;
  font.SetFaceName("Arial");
  dc.SelectFont(font);
  dc.SetBkMode(TRANSPARENT);
  if (stock) DrawStock(pen, *stock);
  DrawCross(pen);
  DrawMillimetres(pen, int(mm.width() * 10));
  DrawInches(pen, int(mm.height() * 10));
  pen.Text(500, 220,
           QCoreApplication::translate(
               "Message",
               "Calibration sheet for %1: the centre of the cross should lie %2 mm from the left and "
               "%2 mm from the top edge.")
               .arg(PrinterShown(printer))
               .arg(CalibrationCrossMm));
  pen.Text(500, 270,
           "Type how far it must move (right and down are positive) and how much the scales must "
           "stretch into Labels, Calibrate Printer.");
}

}  // namespace

bool PrintCalibrationSheet(QPrinter& printer, const TLabelType* stock, QString& error) {
  // The paper has to be set before the document begins, as the page size is fixed for the page
  // once printing starts.
  if (stock) ApplyStockPaper(printer, PaperOf(*stock));
  TPrinterTarget target(printer);
  target.SetCopyCount(1);
  if (!target.BeginDocument("Calibration sheet")) {
    error = target.ErrorText();
    return false;
  }
  DrawSheet(target.BeginPage(1), printer, stock);
  if (target.EndPage() && target.EndDocument()) return true;
  error = target.ErrorText();
  return false;
}
