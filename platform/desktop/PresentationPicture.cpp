/*
 * Turns a document's bytes, or an image already in memory, into an opaque picture with a physical
 * size. Make tries OfDocument, which picks the SVG or the raster path, and takes a null Image as
 * the signal to draw the icon and name instead. Bounded caps the pixels, but the size in 0.01 mm
 * comes from the uncapped dimensions, so a reduced picture still measures what its document does.
 * Presentation packs the pixels as a DIB.
 */
#include "platform/desktop/PresentationPicture.h"

#include "platform/desktop/VisibleName.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

constexpr int IconSide = 48;
constexpr int IconPictureWidth = 160;

QSize HiMetricOf(const QSize& pixels, int dotsPerMeterX, int dotsPerMeterY) {
  // Resolutions are chosen in whole dots per inch and stored rounded to dots per metre: the inch
  // is the true measure. Pixels that say nothing are 96 to the inch.
  auto side = [](int px, int dpm) {
    // 300 dpi is stored as 11811 dots per metre; times 0.0254 that is 299.9994, which rounds back
    // to 300. A picture 600 pixels wide then measures 600 * 2540 / 300 = 5080, or 50.8 mm.
    const int dpi = qRound(dpm * 0.0254);
    return int(qRound64(px * 2540.0 / (dpi > 0 ? dpi : 96)));
  };
  return QSize(side(pixels.width(), dotsPerMeterX), side(pixels.height(), dotsPerMeterY));
}

QSize Bounded(const QSize& size) {
  if (size.width() <= MaxPresentationSide && size.height() <= MaxPresentationSide) return size;
  // 4000 x 3000 becomes 1024 x 768. A strip of 5000 x 2 would scale to a height of 0, which makes
  // a null image, so each side is kept at 1 or more.
  return size.scaled(MaxPresentationSide, MaxPresentationSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Transparent parts show the label's white, as a DIB cannot hold them.
QImage OnWhite(const QImage& image, const QSize& size) {
  // This format has no alpha, so the drawing blends into the white fill.
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), size), image);
  return out;
}

TPresentationPicture OfRaster(const QByteArray& data) {
  // Read whole, so that its resolution belongs to its full size; Qt's allocation limit keeps a
  // damaged size from taking the memory.
  const QImage image = QImage::fromData(data);
  if (image.isNull()) return {};
  return {OnWhite(image, Bounded(image.size())),
          HiMetricOf(image.size(), image.dotsPerMeterX(), image.dotsPerMeterY())};
}

TPresentationPicture OfSvg(const QByteArray& data) {
  QSvgRenderer svg(data);
  if (!svg.isValid()) return {};
  // A drawing without a usable size of its own gets 256 pixels a side, which at 96 dpi is 6773, or
  // 67.73 mm.
  const QSize natural = svg.defaultSize().isEmpty() ? QSize(256, 256) : svg.defaultSize();
  QImage out(Bounded(natural), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  svg.render(&p);
  return {out, HiMetricOf(natural, 0, 0)};
}

void DrawPlainDocument(QPainter& p, const QRect& r, const QString& label) {
  // The folded corner takes a quarter of the width: OfIcon passes a 36-pixel page, so 9. The label
  // is centred in the part below the fold.
  const int fold = r.width() / 4;
  const QPolygon page({r.topLeft(), QPoint(r.right() - fold, r.top()), QPoint(r.right(), r.top() + fold),
                       r.bottomRight(), r.bottomLeft()});
  p.setPen(QPen(Qt::darkGray, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(page);
  p.drawPolyline(QPolygon({QPoint(r.right() - fold, r.top()), QPoint(r.right() - fold, r.top() + fold),
                           QPoint(r.right(), r.top() + fold)}));
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(r.adjusted(2, fold, -2, 0), Qt::AlignCenter, label);
}

}  // namespace

TPresentationPicture TPresentationPicture::Make(const QByteArray& data, const TDocumentKind& kind,
                                                const QString& name) {
  TPresentationPicture picture = OfDocument(data, kind);
  return picture.Image.isNull() ? OfIcon(kind, name) : picture;
}

TPresentationPicture TPresentationPicture::OfDocument(const QByteArray& data, const TDocumentKind& kind) {
  if (data.isEmpty()) return {};
  // SVG is tested first so that it goes to its own renderer whatever IsPicture says of it.
  if (kind.IsSvg()) return OfSvg(data);
  return kind.IsPicture() ? OfRaster(data) : TPresentationPicture();
}

TPresentationPicture TPresentationPicture::OfIcon(const TDocumentKind& kind, const QString& name) {
  QFont font;
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  // Top margin, icon, gap, text line and bottom margin: with a font 15 pixels high, 8 + 48 + 6 +
  // 15 + 6 = 83.
  const QSize size(IconPictureWidth, 8 + IconSide + 6 + metrics.height() + 6);
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  const QRect iconRect((size.width() - IconSide) / 2, 8, IconSide, IconSide);
  // The kind's own icon is preferred, then the generic one; if the theme has neither, a page is
  // drawn with up to four letters of the extension.
  const QIcon icon = QIcon::fromTheme(kind.IconName, QIcon::fromTheme(kind.GenericIconName));
  if (!icon.isNull())
    icon.paint(&p, iconRect);
  else
    DrawPlainDocument(p, iconRect.adjusted(6, 0, -6, 0), kind.Extension.toUpper().left(4));
  p.setFont(font);
  p.setPen(Qt::black);
  const QRect textRect(4, iconRect.bottom() + 6, size.width() - 8, metrics.height());
  // Hidden characters are spelled out before the text is shortened, so the width is measured on
  // what is shown. Cutting the middle keeps both the start and the extension in view.
  p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
             metrics.elidedText(VisibleName(name), Qt::ElideMiddle, textRect.width()));
  p.end();
  return {out, HiMetricOf(size, 0, 0)};
}

TPresentationPicture TPresentationPicture::OfImage(const QImage& image) {
  if (image.isNull()) return {};
  return {OnWhite(image, Bounded(image.size())),
          HiMetricOf(image.size(), image.dotsPerMeterX(), image.dotsPerMeterY())};
}

TOlePresentation TPresentationPicture::Presentation() const {
  if (Image.isNull()) return TOlePresentation();
  return TOlePresentation::MakeDib(DibOf(Image), HiMetric);
}

QByteArray DibOf(const QImage& image) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) return QByteArray();
  // A BMP file is its 14-byte file header and a DIB.
  constexpr int FileHeaderSize = 14;
  return buffer.data().mid(FileHeaderSize);
}
