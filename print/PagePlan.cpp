/*
 * Works out the page size for stock printed one label per page, and puts it into words. PlanPages
 * turns the layout's tenths of a millimetre into a plan; TapePageMm, PageSizeOf and PlanText work
 * from its results. Without Roll the plan keeps its defaults and its sizes mean nothing.
 */
#include "print/PagePlan.h"
#include <QCoreApplication>

#include "print/SheetLayout.h"
#include "stock/LabelType.h"

#include <QString>
#include <algorithm>

TPagePlan PlanPages(const TLabelType& type, const TStockFeed& feed) {
  TPagePlan plan;
  if (!feed.IsRoll()) return plan;
  const TSheetLayout layout(type);
  plan.Roll = true;
  plan.Turned = feed.Direction == TFeedDirection::Landscape;
  plan.Tape = feed.Tape;
  // In tenths of a millimetre, as the labels are placed.
  const double width =
      2 * layout.LeftMargin + layout.Across * layout.LabelWidth + std::max(0, layout.Across - 1) * layout.HorizontalGap;
  // Gaps lie between labels only: three down, 250 high, with gaps of 20 and a top margin of 10,
  // give 20 + 750 + 40 = 810, or 81 mm.
  const double height =
      2 * layout.TopMargin + layout.Down * layout.LabelHeight + std::max(0, layout.Down - 1) * layout.VerticalGap;
  plan.DesignMm = QSizeF(width / 10, height / 10);
  plan.FedMm = plan.Turned ? plan.DesignMm.transposed() : plan.DesignMm;
  plan.EndMarginMm = (plan.Turned ? layout.LeftMargin : layout.TopMargin) / 10.0;
  return plan;
}

QSizeF TapePageMm(const TPagePlan& plan, double contentMm) {
  const double full = plan.FedMm.height();
  // The outer min keeps the lower bound from passing the upper one, which std::clamp requires.
  // With full 100 and margin 3, content of 40 gives 43, 0 gives 6 and 99 gives 100.
  const double shortest = std::min(full, std::max(ShortestTapeMm, 2 * plan.EndMarginMm));
  const double length = std::clamp(contentMm + plan.EndMarginMm, shortest, full);
  return QSizeF(plan.FedMm.width(), length);
}

QPageSize PageSizeOf(QSizeF mm) { return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch); }

QString PlanText(const TPagePlan& plan) {
  if (!plan.Roll) return QString();
  const QString size =
      QStringLiteral("%1 x %2 mm").arg(plan.FedMm.width(), 0, 'f', 1).arg(plan.FedMm.height(), 0, 'f', 1);
  QString text = plan.Tape == TTapeLength::Auto
                     ? QStringLiteral(
                           "Each label prints on a page of its own, %1 wide and as long as its content "
                           "(at most %2 mm)")
                           .arg(plan.FedMm.width(), 0, 'f', 1)
                           .arg(plan.FedMm.height(), 0, 'f', 1)
                     : QCoreApplication::translate("Message", "Each label prints on a page of its own, %1").arg(size);
  if (plan.Turned) text += QStringLiteral(", turned for a printer that feeds it sideways");
  return text + '.';
}
