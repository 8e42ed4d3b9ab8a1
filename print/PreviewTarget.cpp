/*
 * Records each page of a job as a QPicture and later renders it to an image. BeginDocument takes
 * the paper, resolution and offset from the printer and creates Measure, which BeginPage needs.
 * Pages and PageMm grow together, so one index serves both.
 */
#include "print/PreviewTarget.h"

#include "platform/draw/DC.h"
#include "print/PrinterTarget.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

TPreviewTarget::TPreviewTarget(QPrinter& printer) : Printer(printer) {}

TPreviewTarget::~TPreviewTarget() { EndRecording(); }

QString TPreviewTarget::DeviceName() const { return TPrinterTarget(Printer).DeviceName(); }

QString TPreviewTarget::PortName() const { return TPrinterTarget(Printer).PortName(); }

bool TPreviewTarget::SetCopyCount(int copies) {
  Copies = std::max(1, copies);
  return true;
}

// Measured as the job would be: a PDF file on the whole sheet, a printer on its printable area.
bool TPreviewTarget::SetPageLayout(const QPageLayout& layout) {
  NextPageMm = layout.fullRect(QPageLayout::Millimeter).size();
  return true;
}

bool TPreviewTarget::BeginDocument(const QString& title) {
  Pages.clear();
  PageMm.clear();
  Layout = Printer.pageLayout();
  if (TPrinterTarget::WritesPdf(Printer)) {
    // The minimum goes first, since margins below it would be refused.
    Layout.setMinimumMargins(QMarginsF());
    Layout.setMargins(QMarginsF());
  }
  Dpi = Printer.resolution();
  Nowhere = std::make_unique<QBuffer>();
  Measure = std::make_unique<QPdfWriter>(Nowhere.get());
  Measure->setPageLayout(Layout);
  Measure->setResolution(Dpi);
  Name = title;
  const QPageLayout measured = Measure->pageLayout();
  // In device pixels: a 5 mm margin at 254 dpi gives 50.
  Offset = measured.paintRectPixels(Dpi).topLeft() - measured.fullRectPixels(Dpi).topLeft();
  return true;
}

TDC& TPreviewTarget::BeginPage(int repeat) {
  EndRecording();
  Pages.push_back(std::make_unique<QPicture>());
  // The size from SetPageLayout holds for all later pages until it is set again.
  PageMm.push_back(NextPageMm.isEmpty() ? PaperMm() : NextPageMm);
  Painter = std::make_unique<QPainter>(Pages.back().get());
  DC = std::make_unique<TDC>(Painter.get(), Measure.get());
  return *DC;
}

bool TPreviewTarget::EndPage() {
  EndRecording();
  return true;
}

void TPreviewTarget::AbortDocument() {
  EndRecording();
  Pages.clear();
  PageMm.clear();
}

void TPreviewTarget::EndRecording() {
  // The DC draws through Painter, so it goes first. With no page open this does nothing, so it can
  // be called at any time.
  DC.reset();
  if (Painter) Painter->end();
  Painter.reset();
}

QSizeF TPreviewTarget::PaperMm() const { return Layout.fullRect(QPageLayout::Millimeter).size(); }

QSizeF TPreviewTarget::PaperMm(int index) const {
  return index >= 0 && index < int(PageMm.size()) ? PageMm[size_t(index)] : PaperMm();
}

// The page was recorded in device pixels from the printable area's corner; a picture plays back
// scaled by the ratio of its own resolution to the target's, so the image takes the picture's.
QImage TPreviewTarget::Render(int index, double pixelsPerMm) const {
  const QSizeF mm = PaperMm(index);
  QImage image(QSize(qRound(mm.width() * pixelsPerMm), qRound(mm.height() * pixelsPerMm)), QImage::Format_RGB32);
  image.fill(Qt::white);
  // An index out of range gives a blank sheet of the printer's paper.
  if (index < 0 || index >= PageCount() || Dpi <= 0) return image;
  const QPicture& page = *Pages[size_t(index)];
  image.setDotsPerMeterX(qRound(page.logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(page.logicalDpiY() / 0.0254));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Image pixels per device pixel: 4 per mm at 254 dpi gives 0.4. The translation follows the
  // scaling, so Offset stays in device pixels.
  const double scale = pixelsPerMm * 25.4 / Dpi;
  painter.scale(scale, scale);
  painter.translate(Offset);
  painter.drawPicture(0, 0, page);
  return image;
}
