#pragma once
// From a catalogue sheet to label types: one per layout of the sheet. Rectangles are taken as
// they are; round, elliptical and CD labels as the rectangle around them, their shape told in
// the notes. A layout a label type cannot hold (labels that overlap, a continuous roll, more
// than 99 across or down) gives no label type but the reason.
//
//   TStockConversion c = ConvertStock(entry, 0);
//   if (c.Type) LabelTypes().Insert(std::move(c.Type)); else ... c.Problem

#include "stock/LabelType.h"
#include "stock/StockEntry.h"

#include <memory>

struct TStockConversion {
  QString Name;     // "Maker Part — Description", within the name's limit
  QString Problem;  // why there is no label type; empty when there is one
  std::unique_ptr<TLabelType> Type;
};

// How many label types a sheet offers: one per layout, or one (that has its problem) without.
int StockChoiceCount(const TStockEntry& entry);
TStockConversion ConvertStock(const TStockEntry& entry, int layout);
QString StockTypeName(const TStockEntry& entry, int layout);

// Labels that overlap by no more than this are taken to touch: the templates round their numbers.
constexpr double OverlapTolerance = 0.5 * 72 / 25.4;  // points: half a millimetre
