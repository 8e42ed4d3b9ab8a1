#include "objects/BarcodeLook.h"

#include "platform/draw/DC.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// Screen pixels below which a shrunk text is left out rather than drawn.
constexpr double MinTextPixels = 5;

// Where the symbol's units land on the device: x' = X + x * Sx, y' = Y + y * Sy.
struct TPlacement {
  double X = 0, Y = 0, Sx = 1, Sy = 1;
};

bool ShowsText(const TBarcodeLook& look) {
  return !look.Caption.isNull() || (look.Request.ShowText && IsLinear(look.Request.Symbology));
}

// A size from a file times a printer's resolution may pass what the record holds.
int16_t Scaled(int16_t value, double scale) {
  return int16_t(std::clamp<long>(std::lround(value * scale), -32767, 32767));
}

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

// The bars in device pixels. zint gives a matrix code's modules as the largest rectangles they
// make, so a code is a few dozen rectangles rather than hundreds of squares.
std::vector<TRect> BarRects(const TBarcodeSymbol& symbol, const TPlacement& p) {
  std::vector<TRect> rects;
  for (const QRectF& bar : symbol.Bars) {
    // Each edge rounded on its own: neighbouring modules share their edges exactly.
    const TRect r{GdiRound(p.X + bar.left() * p.Sx), GdiRound(p.Y + bar.top() * p.Sy),
                  GdiRound(p.X + bar.right() * p.Sx), GdiRound(p.Y + bar.bottom() * p.Sy)};
    if (r.Right > r.Left && r.Bottom > r.Top) rects.push_back(r);
  }
  return rects;
}

// All bars in one colour, set once.
void DrawBars(TDC& dc, const TBarcodeSymbol& symbol, const TPlacement& p, TColorRef color) {
  dc.FillRects(BarRects(symbol, p), CreateSolidBrush(color));
}

// A text below the code: its anchor on the device, and the share of its width left of it (0 for
// left-aligned text, a half for centred, 1 for right-aligned).
struct TPlacedText {
  double X = 0;
  double Hang = 0.5;
  QString Text;
};

double Hang(Qt::Alignment align) { return (align & Qt::AlignLeft) ? 0 : (align & Qt::AlignRight) ? 1 : 0.5; }

std::vector<TPlacedText> PlacedTexts(const TBarcodeLook& look, const TBarcodeSymbol& texts, const TPlacement& p) {
  if (!look.Caption.isNull()) return {{p.X + texts.Size.width() * p.Sx / 2, 0.5, look.Caption}};
  std::vector<TPlacedText> placed;
  for (const TBarcodeText& text : texts.Texts)
    placed.push_back({p.X + text.Centre.x() * p.Sx, Hang(text.Align), text.Text});
  std::sort(placed.begin(), placed.end(), [](const TPlacedText& a, const TPlacedText& b) { return a.X < b.X; });
  return placed;
}

// The share of the font's size at which the texts, each kept at its anchor, neither run into one
// another nor past the area's sides: 1 when they fit as they are.
double TextFit(TDC& dc, const std::vector<TPlacedText>& texts, const TRect& device) {
  double fit = 1;
  auto limit = [&fit](double room, double need) {
    if (need > 0) fit = std::min(fit, std::max(0.0, room) / need);
  };
  double previousRight = 0;  // the previous text's width right of its anchor
  for (size_t i = 0; i < texts.size(); ++i) {
    const TPlacedText& t = texts[i];
    const double width = dc.GetTextExtent(t.Text).width();
    limit(t.X - device.Left, t.Hang * width);
    limit(device.Right - t.X, (1 - t.Hang) * width);
    if (i > 0) limit(t.X - texts[i - 1].X, previousRight + t.Hang * width);
    previousRight = (1 - t.Hang) * width;
  }
  return fit;
}

unsigned TextAlign(double hang) { return (hang == 0 ? TA_LEFT : hang == 1 ? TA_RIGHT : TA_CENTER) | TA_TOP; }

void DrawTexts(TDC& dc, const std::vector<TPlacedText>& texts, int top) {
  for (const TPlacedText& text : texts) {
    dc.SetTextAlign(TextAlign(text.Hang));
    dc.TextOut(GdiRound(text.X), top, text.Text);
  }
}

// The texts below the code, in the font made smaller where they would not fit (selected in dc);
// none when that leaves them too small to read.
std::vector<TPlacedText> FittedTexts(TDC& dc, const TBarcodeLook& look, const TBarcodeShapes& shapes,
                                     const TRect& device, double fontScale) {
  if (!ShowsText(look)) return {};
  const TPlacement placed = Place(look, shapes.Bars.Size, device, dc.GetTextMetrics().tmHeight);
  std::vector<TPlacedText> texts = PlacedTexts(look, shapes.Texts.Ok ? shapes.Texts : shapes.Bars, placed);
  const double fit = TextFit(dc, texts, device);
  if (fit >= 1) return texts;
  if (std::abs(look.Font.lfHeight) * fit < MinTextPixels) return {};
  dc.SelectFont(DeviceFont(look.Font, fontScale * fit));
  return texts;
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
  dc.DrawText(QCoreApplication::translate("Message", "Barcode error: %1").arg(reason), box,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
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
    const std::vector<TPlacedText> texts = FittedTexts(dc, look, shapes, device, fontScale);
    const int band = texts.empty() ? 0 : dc.GetTextMetrics().tmHeight;
    const TPlacement p = Place(look, shapes.Bars.Size, device, band);
    DrawBars(dc, shapes.Bars, p, look.ForeColor);
    DrawTexts(dc, texts, device.Bottom - band);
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
  // Cut, not rounded, to the digits shown: 0.249 mm must not read as the 0.25 it falls short of.
  const double shown = std::floor(moduleMillimetres * 1000) / 1000;
  return QCoreApplication::translate(
             "Message", "The modules are %1 mm wide, less than %2 mm: the code may not scan. Make the object larger.")
      .arg(shown, 0, 'f', 3)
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
