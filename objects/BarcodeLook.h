#pragma once
// How a barcode object draws on a device context: the bars and modules as filled rectangles
// whose edges fall on the device's own pixels, filling the object's area (quiet zones kept), the
// human-readable text below linear codes in the object's font; or, for data the symbology cannot
// encode, an error box that no scanner takes for a code.

#include "platform/draw/BarcodeSymbol.h"
#include "platform/draw/DC.h"

#include <QSize>
#include <QString>

// Below this module width codes often fail to scan on office printers and hand scanners.
constexpr double MinModuleMillimetres = 0.25;

struct TBarcodeLook {
  TBarcodeRequest Request;
  TLogFont Font;  // of the text, in screen pixels
  TColorRef ForeColor = 0;
  TColorRef BackColor = RGB(255, 255, 255);
  // Shown below the code in place of its own text (what the code will hold once printed); null:
  // the code's own text, when Request.ShowText asks for it.
  QString Caption;
  // Drawn as an error box with this reason whatever the data; empty: the code.
  QString Refusal;
};

// The code encoded as it is drawn: the bars, and the text positions of the code's own text.
struct TBarcodeShapes {
  TBarcodeSymbol Bars;   // without text: the text is drawn in the object's font
  TBarcodeSymbol Texts;  // with the code's text, for its strings and their places
};
TBarcodeShapes EncodeShapes(const TBarcodeRequest& request);

// Draws look into device (a rectangle in dc's logical units, which must be the device's pixels);
// fontScale turns the font's screen pixels into device pixels. False when the data cannot be
// encoded: the error box with the encoder's reason was drawn instead.
bool DrawBarcode(TDC& dc, const TBarcodeLook& look, const TRect& device, double fontScale);

// The module width the code gets in an area of areaPixels at dpi, in millimetres; 0 when the data
// cannot be encoded.
double ModuleMillimetres(const TBarcodeRequest& request, QSize areaPixels, int dpi);
// The warning for a module narrower than MinModuleMillimetres; empty when it is wide enough.
QString ModuleWarning(double moduleMillimetres);

// The code drawn on white into an image of size pixels at the screen's resolution, as the object
// shows it there; the property dialog's preview.
QImage BarcodePreview(const TBarcodeLook& look, QSize size);
