#pragma once
// From a catalogue sheet to label types: one per layout of the sheet. Rectangles are taken as
// they are; round, elliptical and CD labels as the rectangle around them, their shape told in
// the notes. A layout a label type cannot hold (labels that overlap, more than 99 across or
// down) gives no label type but the reason. Rolls of die-cut labels, single labels on paper of
// their own size and continuous tape become label types printed one label per page, offered
// both as the printer feeds them and turned (the page is turned back when it prints).
//
//   TStockConversion c = ConvertStock(entry, 0);
//   if (c.Type) LabelTypes().Insert(std::move(c.Type)); else ... c.Problem

#include "stock/LabelType.h"
#include "stock/StockEntry.h"
#include "stock/StockFeed.h"

#include <memory>

struct TStockConversion {
  QString Name;     // "Maker Part — Description", within the name's limit
  QString Problem;  // why there is no label type; empty when there is one
  std::unique_ptr<TLabelType> Type;
  TStockFeed Feed;  // how the type prints: sheets, or one label per page
};

// How many label types a sheet offers: one per layout, or one (that has its problem) without.
int StockChoiceCount(const TStockEntry& entry);
// turned: a roll's labels designed sideways, for a printer that feeds them the other way.
TStockConversion ConvertStock(const TStockEntry& entry, int layout, bool turned = false);
QString StockTypeName(const TStockEntry& entry, int layout, bool turned = false);
// Printed one label per page: rolls, tape and single labels on paper of their size.
bool IsRollStock(const TStockEntry& entry);

// Labels that overlap by no more than this are taken to touch: the templates round their numbers.
constexpr double OverlapTolerance = 0.5 * 72 / 25.4;  // points: half a millimetre
