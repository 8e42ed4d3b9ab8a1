/*
 * Draws each page in memory, as a QImage or as SVG text in a QBuffer, and saves the finished bytes
 * to a temporary file beside the final name. A job calls BeginDocument, then BeginPage and EndPage
 * for each page, then EndDocument, which renames the temporary files in page order. Pending holds
 * those files and also supplies the next page number. The first failure fills Error, which stops
 * further writing.
 */
#include "print/ImageTarget.h"
#include <QCoreApplication>

#include "platform/draw/DC.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <filesystem>

namespace {

// SVG coordinates: fine enough that a drawing is placed as on paper; its size is in millimetres.
constexpr int SvgDpi = 1200;
constexpr double MmPerInch = 25.4;

}  // namespace

TImageTarget::TImageTarget(const QString& fileName, TImageFormat format, int dpi, QSizeF pageMm)
    : FileName(fileName), Format(format), Dpi(std::max(1, dpi)), PageMm(pageMm) {}

// Defined here because the header only forward-declares QBuffer and QSvgGenerator, and unique_ptr
// needs the full types to delete them.
TImageTarget::~TImageTarget() = default;

bool TImageTarget::FormatOf(const QString& fileName, TImageFormat& format) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == "png")
    format = TImageFormat::Png;
  else if (suffix == "svg")
    format = TImageFormat::Svg;
  else
    return false;
  return true;
}

QString TImageTarget::PageFileName(const QString& fileName, int page) {
  const QFileInfo info(fileName);
  // Page 3 of labels.v2.png is labels.v2-0003.png. Four digits are a minimum, so page 10000 takes
  // five.
  const QString name =
      QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(page, 4, 10, QChar('0')).arg(info.suffix());
  return info.dir().filePath(name);
}

bool TImageTarget::SetPageLayout(const QPageLayout& layout) {
  PageMm = layout.fullRect(QPageLayout::Millimeter).size();
  return true;
}

bool TImageTarget::BeginDocument(const QString& title) {
  Title = title;
  Written.clear();
  Pending.clear();
  Error.clear();
  return true;
}

// A page 210 mm wide at 300 dpi gives 210 / 25.4 * 300 = 2480 pixels. At least one pixel is kept
// each way, as an empty image could not be drawn on.
QSize TImageTarget::PagePixels(int dpi) const {
  return QSize(std::max(1, qRound(PageMm.width() / MmPerInch * dpi)),
               std::max(1, qRound(PageMm.height() / MmPerInch * dpi)));
}

TDC& TImageTarget::BeginPage(int repeat) {
  Repeat = std::max(1, repeat);
  if (Format == TImageFormat::Png) {
    Image = QImage(PagePixels(Dpi), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the paper has to be painted first.
    Image.fill(Qt::white);
    Image.setDotsPerMeterX(qRound(Dpi / MmPerInch * 1000));
    Image.setDotsPerMeterY(qRound(Dpi / MmPerInch * 1000));
    DC = std::make_unique<TDC>(&Image);
    return *DC;
  }
  Svg = std::make_unique<QBuffer>();
  Generator = std::make_unique<QSvgGenerator>();
  Generator->setOutputDevice(Svg.get());
  // The generator takes its size, view box and title before painting starts. With size and view
  // box equal, one drawing unit is 1/1200 inch.
  Generator->setResolution(SvgDpi);
  Generator->setSize(PagePixels(SvgDpi));
  Generator->setViewBox(QRect(QPoint(), PagePixels(SvgDpi)));
  Generator->setTitle(Title);
  DC = std::make_unique<TDC>(Generator.get());
  return *DC;
}

QByteArray TImageTarget::PageBytes() {
  // The drawing context goes before the device it draws on, and the generator before its buffer;
  // the SVG is complete only once painting has ended.
  DC.reset();
  if (Format == TImageFormat::Svg) {
    Generator.reset();
    const QByteArray bytes = Svg->data();
    Svg.reset();
    return bytes;
  }
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  Image.save(&png, "PNG");
  Image = QImage();
  return png.data();
}

bool TImageTarget::EndPage() {
  const QByteArray bytes = PageBytes();
  // A repeated page is drawn once and written Repeat times, each copy under its own number.
  for (int copy = 0; copy < Repeat && Error.isEmpty(); ++copy) WriteFile(bytes);
  return Error.isEmpty();
}

bool TImageTarget::WriteFile(const QByteArray& bytes) {
  const QString name = PageFileName(FileName, int(Pending.size()) + 1);
  // The temporary file lies in the target folder so that the later rename stays on one file
  // system.
  QTemporaryFile file(QFileInfo(name).dir().filePath(QStringLiteral(".tagwright-XXXXXX")));
  file.setAutoRemove(false);
  // Listed before writing, so that AbortDocument also removes a file that was only partly written.
  if (file.open()) Pending << file.fileName();
  if (!file.isOpen() || file.write(bytes) != bytes.size() || !file.flush()) {
    Error = QCoreApplication::translate("Message", "Cannot write the picture %1: %2.").arg(name, file.errorString());
    return false;
  }
  return true;
}

bool TImageTarget::EndDocument() {
  // What cannot be replaced is found before any picture takes its name.
  for (int i = 0; i < Pending.size() && Error.isEmpty(); ++i) {
    const QFileInfo info(PageFileName(FileName, i + 1));
    if (info.exists() && !info.isFile())
      Error =
          QCoreApplication::translate("Message", "Cannot write the picture %1: something other than a file is there.")
              .arg(info.filePath());
  }
  for (int i = 0; i < Pending.size() && Error.isEmpty(); ++i) {
    const QString name = PageFileName(FileName, i + 1);
    std::error_code error;
    std::filesystem::rename(Pending[i].toStdString(), name.toStdString(), error);
    if (error)
      Error = QCoreApplication::translate("Message", "Cannot write the picture %1: %2.")
                  .arg(name, QString::fromStdString(error.message()));
    else
      Written << name;
  }
  if (!Error.isEmpty()) AbortDocument();
  Pending.clear();
  return Error.isEmpty();
}

// Error is left as it is, so ErrorText can still tell why the job failed.
void TImageTarget::AbortDocument() {
  DC.reset();
  Generator.reset();
  Svg.reset();
  for (const QString& name : Pending) QFile::remove(name);
  Pending.clear();
}
