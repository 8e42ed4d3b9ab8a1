/*
 * Translates a stock's paper into a Qt page layout and sets a printer to its size and orientation,
 * leaving the printer alone when the paper has no size.
 */
#include "print/StockPage.h"

#include <QPageSize>
#include <QPrinter>

std::optional<QPageLayout> StockPageLayout(const TStockPaper& paper) {
  const QSizeF mm = paper.SizeMm();
  if (mm.isEmpty()) return std::nullopt;
  const bool landscape = mm.width() > mm.height();
  // The size is looked up upright and the orientation kept apart: 297 x 210 mm is found as 210 x
  // 297 and laid out as landscape.
  const QSizeF portrait = landscape ? mm.transposed() : mm;
  // The standard sizes by their ids, so that a printer's driver finds its own media for them.
  const QPageSize::PageSizeId id = QPageSize::id(portrait, QPageSize::Millimeter, QPageSize::FuzzyMatch);
  const QPageSize size = id != QPageSize::Custom && paper.Kind != TPaperKind::Custom
                             ? QPageSize(id)
                             : QPageSize(portrait, QPageSize::Millimeter, paper.Name(), QPageSize::ExactMatch);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void ApplyStockPaper(QPrinter& printer, const TStockPaper& paper) {
  const std::optional<QPageLayout> layout = StockPageLayout(paper);
  if (!layout) return;
  printer.setPageSize(layout->pageSize());
  printer.setPageOrientation(layout->orientation());
}
