#include "print/RollTarget.h"

#include "platform/draw/DC.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

namespace {

// What the content's length is measured at: a tenth of a millimetre.
constexpr double MeasurePixelsPerMm = 10;

QPageLayout FullPage(QSizeF mm) { return QPageLayout(PageSizeOf(mm), QPageLayout::Portrait, QMarginsF()); }

// A picture plays back scaled by the ratio of the painter's device resolution to its own; this
// undoes that, so that the caller's own scale holds.
double PlaybackCorrection(const QPainter& painter, const QPicture& picture) {
  return double(picture.logicalDpiX()) / painter.device()->logicalDpiX();
}

}  // namespace

TRollTarget::TRollTarget(TPrintTarget& target, const TPagePlan& plan, int dpi)
    : Target(target), Plan(plan), Dpi(std::max(1, dpi)) {}

TRollTarget::~TRollTarget() = default;

bool TRollTarget::BeginDocument(const QString& title) {
  Title = title;
  Started = false;
  Nowhere = std::make_unique<QBuffer>();
  Measure = std::make_unique<QPdfWriter>(Nowhere.get());
  Measure->setPageLayout(FullPage(Plan.DesignMm));
  Measure->setResolution(Dpi);
  return true;
}

TDC& TRollTarget::BeginPage(int repeat) {
  Repeat = std::max(1, repeat);
  Page = std::make_unique<QPicture>();
  Painter = std::make_unique<QPainter>(Page.get());
  DC = std::make_unique<TDC>(Painter.get(), Measure.get());
  return *DC;
}

bool TRollTarget::EndPage() {
  DC.reset();
  Painter->end();
  Painter.reset();
  Target.SetPageLayout(FullPage(FedPageMm()));
  if (!Started && !(Started = Target.BeginDocument(Title))) return false;
  Play(Target.BeginPage(Repeat));
  Page.reset();
  return Target.EndPage();
}

void TRollTarget::DropPage() {
  DC.reset();
  Painter.reset();
  Page.reset();
}

bool TRollTarget::EndDocument() { return !Started || Target.EndDocument(); }

void TRollTarget::AbortDocument() {
  DropPage();
  if (Started) Target.AbortDocument();
  Started = false;
}

QSizeF TRollTarget::FedPageMm() const {
  return Plan.Tape == TTapeLength::Auto ? TapePageMm(Plan, ContentLength()) : Plan.FedMm;
}

// Drawn on white at a tenth of a millimetre: the last row (or, turned, column) that is not white.
double TRollTarget::ContentLength() const {
  if (!Page) return 0;
  const QSizeF mm = Plan.DesignMm;
  QImage image(QSize(qCeil(mm.width() * MeasurePixelsPerMm), qCeil(mm.height() * MeasurePixelsPerMm)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    const double scale = MeasurePixelsPerMm * 25.4 / Dpi * PlaybackCorrection(painter, *Page);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, *Page);
  }
  const QRgb white = QColor(Qt::white).rgb();
  auto inked = [&](int x, int y) { return image.pixel(x, y) != white; };
  const int along = Plan.Turned ? image.width() : image.height();
  const int across = Plan.Turned ? image.height() : image.width();
  for (int i = along - 1; i >= 0; --i)
    for (int j = 0; j < across; ++j)
      if (Plan.Turned ? inked(i, j) : inked(j, i)) return (i + 1) / MeasurePixelsPerMm;
  return 0;
}

// From the designed page in this target's pixels to the target's page in its own, from the
// sheet's corner (the target's painter starts at its printable area).
void TRollTarget::Play(TDC& dc) const {
  QPainter* painter = dc.Painter();
  if (!painter || !Page) return;
  QPoint offset;
  if (!dc.GetPrintingOffset(offset)) offset = QPoint();
  const double scale = double(dc.DeviceInfo().DpiX) / Dpi;
  painter->save();
  painter->setWorldTransform(QTransform());
  painter->setClipping(false);
  painter->translate(-offset);
  if (Plan.Turned) {
    painter->translate(Plan.FedMm.width() / 25.4 * dc.DeviceInfo().DpiX, 0);
    painter->rotate(90);
  }
  painter->scale(scale * PlaybackCorrection(*painter, *Page), scale * PlaybackCorrection(*painter, *Page));
  painter->drawPicture(0, 0, *Page);
  painter->restore();
}
