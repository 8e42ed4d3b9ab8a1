#pragma once
// The pages of a stock that prints one label per page: a die-cut roll, or tape cut after each
// label. The page is the stock's labels with its margins around them (the top and left margin
// repeated at the bottom and right), as designed; the printer gets it turned a quarter when
// it feeds the labels sideways. Sheets have no plan: their page is the printer's paper.
//
//   const TPagePlan plan = PlanPages(type, StockFeedOf(type.Name));
//   if (plan.Roll) printer.setPageSize(PageSizeOf(plan.FedMm));

#include "stock/StockFeed.h"

#include <QPageSize>
#include <QSizeF>

class TLabelType;

struct TPagePlan {
  bool Roll = false;    // a page per label (a row of labels where the roll has several across)
  bool Turned = false;  // the design is turned a quarter clockwise onto the printer's page
  TTapeLength Tape = TTapeLength::None;
  QSizeF DesignMm;  // the page as designed: labels and margins
  QSizeF FedMm;     // the page as the printer feeds it
  // Auto tape: the room left after the content, along the length of the tape.
  double EndMarginMm = 0;
};

TPagePlan PlanPages(const TLabelType& type, const TStockFeed& feed);

// Auto tape: the page as fed for content that reaches contentMm along the tape (down the
// design, or across it when turned), a margin after it; never longer than designed nor
// shorter than the shortest cut.
QSizeF TapePageMm(const TPagePlan& plan, double contentMm);

// For the print options: "Each label prints on a page of its own, 28 x 89 mm, turned." Empty
// for sheets.
QString PlanText(const TPagePlan& plan);

// A page of that size for a printer or a PDF: the printer's own name for it where it has one.
QPageSize PageSizeOf(QSizeF mm);

// The shortest length tape is cut to.
constexpr double ShortestTapeMm = 5;
