#include "platform/draw/BarcodeSymbol.h"

#include <QRegularExpression>
#include <zint.h>

#include <memory>

namespace {

struct TSymbologyInfo {
  const char* Name;
  int Zint;
  bool Linear;
};

const TSymbologyInfo& Info(TSymbology symbology) {
  static const TSymbologyInfo table[SymbologyCount] = {
      {"Code 128", BARCODE_CODE128, true}, {"GS1-128", BARCODE_GS1_128, true},
      {"Code 39", BARCODE_CODE39, true},   {"EAN-13", BARCODE_EANX, true},
      {"EAN-8", BARCODE_EANX, true},       {"UPC-A", BARCODE_UPCA, true},
      {"UPC-E", BARCODE_UPCE, true},       {"ITF-14", BARCODE_ITF14, true},
      {"QR Code", BARCODE_QRCODE, false},  {"Data Matrix", BARCODE_DATAMATRIX, false},
      {"PDF417", BARCODE_PDF417, false},
  };
  const int index = int(symbology);
  return table[index >= 0 && index < SymbologyCount ? index : 0];
}

// EAN-13 and EAN-8 share one zint symbology and differ by the length of the data: a length that
// belongs to the other one is refused here, as zint would quietly make the other code.
QString WrongEanLength(TSymbology symbology, const QString& data) {
  if (symbology == TSymbology::Ean13 && data.size() != 12 && data.size() != 13)
    return "EAN-13 needs 12 digits (13 with its check digit)";
  if (symbology == TSymbology::Ean8 && data.size() != 7 && data.size() != 8)
    return "EAN-8 needs 7 digits (8 with its check digit)";
  return QString();
}

// A full EAN or UPC number carries its check digit; zint then checks it instead of adding one.
int WithCheckDigit(TSymbology symbology, const QString& data, int zint) {
  const bool full =
      (symbology == TSymbology::Ean13 && data.size() == 13) || (symbology == TSymbology::Ean8 && data.size() == 8) ||
      (symbology == TSymbology::UpcA && data.size() == 12) || (symbology == TSymbology::UpcE && data.size() == 8);
  if (!full) return zint;
  return zint == BARCODE_EANX ? BARCODE_EANX_CHK : zint == BARCODE_UPCA ? BARCODE_UPCA_CHK : BARCODE_UPCE_CHK;
}

// zint's reason without its "Error 284: " in front, which tells a user nothing.
QString Reason(const char* errtxt) {
  static const QRegularExpression number("^(Error|Warning) \\d+: ");
  return QString::fromUtf8(errtxt).remove(number);
}

Qt::Alignment TextAlignment(int halign) {
  return halign == 1 ? Qt::AlignLeft : halign == 2 ? Qt::AlignRight : Qt::AlignHCenter;
}

void TakeShapes(const zint_symbol& zint, const zint_vector& vector, TBarcodeSymbol& symbol) {
  symbol.Size = QSizeF(vector.width, vector.height);
  // zint's vectors give each module two units at scale 1.
  symbol.Module = 2.0 * (zint.scale > 0 ? zint.scale : 1.0);
  for (const zint_vector_rect* r = vector.rectangles; r; r = r->next)
    if (r->colour <= 0 || r->colour == 7) symbol.Bars.emplace_back(r->x, r->y, r->width, r->height);
  for (const zint_vector_string* s = vector.strings; s; s = s->next)
    symbol.Texts.push_back({QPointF(s->x, s->y), s->fsize,
                            QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length),
                            TextAlignment(s->halign)});
}

}  // namespace

QString SymbologyName(TSymbology symbology) { return Info(symbology).Name; }
bool IsLinear(TSymbology symbology) { return Info(symbology).Linear; }

TBarcodeSymbol EncodeBarcode(const TBarcodeRequest& request) {
  TBarcodeSymbol result;
  if (request.Data.isEmpty()) {
    result.Error = "No data to encode";
    return result;
  }
  if (const QString wrong = WrongEanLength(request.Symbology, request.Data); !wrong.isEmpty()) {
    result.Error = wrong;
    return result;
  }
  const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> zint(ZBarcode_Create(), ZBarcode_Delete);
  if (!zint) return result;
  zint->symbology = WithCheckDigit(request.Symbology, request.Data, Info(request.Symbology).Zint);
  zint->input_mode = request.Symbology == TSymbology::Gs1_128 ? GS1_MODE : UNICODE_MODE;
  zint->show_hrt = request.ShowText ? 1 : 0;
  zint->output_options |= BARCODE_QUIET_ZONES;
  if (request.Symbology == TSymbology::Code39 && request.AddCheckDigit) zint->option_2 = 1;
  const QByteArray data = request.Data.toUtf8();
  // Scanners read 2-D codes as Latin-1 unless told otherwise: text beyond ASCII goes in UTF-8 behind
  // the ECI marker for UTF-8, so that any script (and "Séan" alike) scans as it was typed.
  if (!IsLinear(request.Symbology) && data.size() != request.Data.size()) zint->eci = 26;
  const int status =
      ZBarcode_Encode(zint.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
  if (status >= ZINT_ERROR) {
    result.Error = Reason(zint->errtxt);
    return result;
  }
  if (ZBarcode_Buffer_Vector(zint.get(), 0) >= ZINT_ERROR || !zint->vector) {
    result.Error = Reason(zint->errtxt);
    return result;
  }
  TakeShapes(*zint, *zint->vector, result);
  result.Ok = !result.Bars.empty();
  return result;
}
