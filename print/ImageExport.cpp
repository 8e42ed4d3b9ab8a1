#include "print/ImageExport.h"
#include <QCoreApplication>

#include "stock/StockFeed.h"

#include <QFileInfo>

namespace {

// A sheet stock's paper: A4, or US Letter for a stock measured in inches.
QSizeF SheetMm(const TLabelType& type) { return type.Metric ? QSizeF(210, 297) : QSizeF(215.9, 279.4); }

}  // namespace

TImageExport::TImageExport(const QString& fileName, TImageFormat format, int dpi, bool perSheet, const TLabelType& type)
    : Type(type), Pictures(QFileInfo(fileName).absoluteFilePath(), format, dpi, SheetMm(type)) {
  // A roll's page is already one label (with the margins its printer needs).
  if (perSheet || StockFeedOf(type.Name).IsRoll()) return;
  Single = std::make_unique<TLabelType>(type.Name, 1, 1, type.LabelWidth, type.LabelHeight, 0, 0, 0, 0, type.Notes,
                                        type.Metric);
}

QString TImageExport::Summary() const {
  const QStringList& files = Pictures.Files();
  if (files.isEmpty()) return QCoreApplication::translate("Message", "no picture");
  if (files.size() == 1) return QCoreApplication::translate("Message", "the picture %1").arg(files.front());
  return QCoreApplication::translate("Message", "%1 pictures %2 to %3")
      .arg(files.size())
      .arg(files.front(), files.back());
}
