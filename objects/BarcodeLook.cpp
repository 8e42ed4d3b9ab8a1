#include "objects/BarcodeLook.h"

#include "platform/DC.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// Where the symbol's units land on the device: x' = X + x * Sx, y' = Y + y * Sy.
struct TPlacement {
  double X = 0, Y = 0, Sx = 1, Sy = 1;
};

bool ShowsText(const TBarcodeLook& look) {
  return !look.Caption.isNull() || (look.Request.ShowText && IsLinear(look.Request.Symbology));
}

// A size from a file times a printer's resolution may pass what the record holds.
int16_t Scaled(int16_t value, double scale) { return int16_t(std::clamp<long>(std::lround(value * scale), -32767, 32767)); }

TLogFont DeviceFont(const TLogFont& font, double fontScale) {
  TLogFont scaled = font;
  scaled.lfHeight = Scaled(font.lfHeight, fontScale);
  scaled.lfWidth = Scaled(font.lfWidth, fontScale);
  scaled.lfEscapement = 0;
  scaled.lfOrientation = 0;
  return scaled;
}

// Linear codes stretch to the area, their text band below; matrix codes keep square modules,
// centred in what the text leaves.
TPlacement Place(const TBarcodeLook& look, const QSizeF& size, const TRect& device, int textBand) {
  TPlacement p;
  const double width = device.Width();
  const double height = std::max(1, device.Height() - textBand);
  p.X = device.Left;
  p.Y = device.Top;
  if (IsLinear(look.Request.Symbology)) {
    p.Sx = width / size.width();
    p.Sy = height / size.height();
    return p;
  }
  const double scale = std::min(width / size.width(), height / size.height());
  p.Sx = p.Sy = scale;
  p.X += (width - size.width() * scale) / 2;
  p.Y += (height - size.height() * scale) / 2;
  return p;
}

void DrawBars(TDC& dc, const TBarcodeSymbol& symbol, const TPlacement& p, TColorRef color) {
  const TBrush brush = CreateSolidBrush(color);
  for (const QRectF& bar : symbol.Bars) {
    // Each edge rounded on its own: neighbouring modules share their edges exactly.
    const TRect r{GdiRound(p.X + bar.left() * p.Sx), GdiRound(p.Y + bar.top() * p.Sy),
                  GdiRound(p.X + bar.right() * p.Sx), GdiRound(p.Y + bar.bottom() * p.Sy)};
    if (r.Right > r.Left && r.Bottom > r.Top) dc.FillRect(r, brush);
  }
}

unsigned TextAlign(Qt::Alignment align) {
  if (align & Qt::AlignLeft) return TA_LEFT | TA_TOP;
  if (align & Qt::AlignRight) return TA_RIGHT | TA_TOP;
  return TA_CENTER | TA_TOP;
}

void DrawTexts(TDC& dc, const TBarcodeLook& look, const TBarcodeSymbol& texts, const TPlacement& p, int top) {
  if (!look.Caption.isNull()) {
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(GdiRound(p.X + texts.Size.width() * p.Sx / 2), top, look.Caption);
    return;
  }
  for (const TBarcodeText& text : texts.Texts) {
    dc.SetTextAlign(TextAlign(text.Align));
    dc.TextOut(GdiRound(p.X + text.Centre.x() * p.Sx), top, text.Text);
  }
}

void DrawErrorBox(TDC& dc, const TBarcodeLook& look, const TRect& device, const QString& reason) {
  const int line = std::max(1, device.Height() / 40);
  dc.SelectPen(CreatePen(PS_SOLID, line, look.ForeColor));
  dc.SelectBrush(StockBrush(NULL_BRUSH));
  dc.Rectangle(device.Left, device.Top, device.Right, device.Bottom);
  dc.MoveTo(device.Left, device.Top);
  dc.LineTo(device.Right, device.Bottom);
  dc.MoveTo(device.Right, device.Top);
  dc.LineTo(device.Left, device.Bottom);
  TRect box{device.Left + 2 * line, device.Top + 2 * line, device.Right - 2 * line, device.Bottom - 2 * line};
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(look.BackColor);
  dc.DrawText(QString("Barcode error: %1").arg(reason), box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace

TBarcodeShapes EncodeShapes(const TBarcodeRequest& request) {
  TBarcodeRequest bars = request;
  bars.ShowText = false;
  TBarcodeShapes shapes{EncodeBarcode(bars), {}};
  if (shapes.Bars.Ok && request.ShowText && IsLinear(request.Symbology)) shapes.Texts = EncodeBarcode(request);
  return shapes;
}

bool DrawBarcode(TDC& dc, const TBarcodeLook& look, const TRect& device, double fontScale) {
  const int saved = dc.SaveDC();
  dc.FillRect(device, CreateSolidBrush(look.BackColor));
  dc.SelectFont(DeviceFont(look.Font, fontScale));
  dc.SetTextColor(look.ForeColor);
  dc.SetBkMode(TRANSPARENT);
  const TBarcodeShapes shapes = look.Refusal.isEmpty() ? EncodeShapes(look.Request) : TBarcodeShapes();
  const bool ok = shapes.Bars.Ok;
  if (!ok) {
    DrawErrorBox(dc, look, device, look.Refusal.isEmpty() ? shapes.Bars.Error : look.Refusal);
  } else {
    const int band = ShowsText(look) ? dc.GetTextMetrics().tmHeight : 0;
    const TPlacement p = Place(look, shapes.Bars.Size, device, band);
    DrawBars(dc, shapes.Bars, p, look.ForeColor);
    if (band > 0) DrawTexts(dc, look, shapes.Texts.Ok ? shapes.Texts : shapes.Bars, p, device.Bottom - band);
  }
  dc.RestoreDC(saved);
  return ok;
}

double ModuleMillimetres(const TBarcodeRequest& request, QSize areaPixels, int dpi) {
  TBarcodeRequest bars = request;
  bars.ShowText = false;
  const TBarcodeSymbol symbol = EncodeBarcode(bars);
  if (!symbol.Ok || dpi <= 0 || symbol.Size.isEmpty()) return 0;
  double scale = areaPixels.width() / symbol.Size.width();
  if (!IsLinear(request.Symbology)) scale = std::min(scale, areaPixels.height() / symbol.Size.height());
  return scale * symbol.Module * 25.4 / dpi;
}

QString ModuleWarning(double moduleMillimetres) {
  if (moduleMillimetres <= 0 || moduleMillimetres >= MinModuleMillimetres) return QString();
  return QString("The modules are %1 mm wide, less than %2 mm: the code may not scan. Make the object larger.")
      .arg(moduleMillimetres, 0, 'f', 2)
      .arg(MinModuleMillimetres, 0, 'f', 2);
}

QImage BarcodePreview(const TBarcodeLook& look, QSize size) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(std::lround(ScreenPixelsPerInchX() / 0.0254));
  image.setDotsPerMeterY(std::lround(ScreenPixelsPerInchY() / 0.0254));
  {
    TDC dc(&image);
    DrawBarcode(dc, look, TRect{0, 0, size.width(), size.height()}, 1.0);
  }
  return image;
}
