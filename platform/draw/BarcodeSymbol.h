#pragma once
// A barcode or 2-D code as shapes to draw: the bars and modules as rectangles and the
// human-readable text as strings, in the encoder's units (Module of them make the narrowest
// module, the X dimension), quiet zones included. Made by the zint encoder; drawn by whoever holds
// a device context.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <vector>

// The symbologies a label can carry. The numbers are stored in label files: never renumber.
enum class TSymbology : int16_t {
  Code128 = 0,
  Gs1_128 = 1,
  Code39 = 2,
  Ean13 = 3,
  Ean8 = 4,
  UpcA = 5,
  UpcE = 6,
  Itf14 = 7,
  QrCode = 8,
  DataMatrix = 9,
  Pdf417 = 10,
};
constexpr int SymbologyCount = 11;

// "Code 128", "EAN-13", ... for lists and messages.
QString SymbologyName(TSymbology symbology);
// Linear codes have a height of their own choosing and may show text below the bars.
bool IsLinear(TSymbology symbology);

struct TBarcodeText {
  QPointF Centre;   // the baseline's centre (its left or right end when aligned so)
  double Size = 0;  // the font's height
  QString Text;
  Qt::Alignment Align = Qt::AlignHCenter;  // how Centre holds the text: centred, or its left or right end
};

struct TBarcodeSymbol {
  bool Ok = false;
  QString Error;      // the encoder's own reason when the data cannot be encoded
  QSizeF Size;        // the whole symbol, quiet zones and text included
  double Module = 0;  // the narrowest module's width in the units of Size
  std::vector<QRectF> Bars;
  std::vector<TBarcodeText> Texts;
};

struct TBarcodeRequest {
  TSymbology Symbology = TSymbology::Code128;
  QString Data;
  bool ShowText = true;       // human-readable text below linear codes
  bool AddCheckDigit = true;  // where the check digit is optional (Code 39)
};

TBarcodeSymbol EncodeBarcode(const TBarcodeRequest& request);
