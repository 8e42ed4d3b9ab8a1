#pragma once
// A label type as a sheet the catalogue's drawing (stock/SheetView.h) can show: its labels where
// its margins and gaps put them, on A4 paper (millimetre types) or US Letter (inch types) when
// they fit there, else on a sheet just large enough, with the same margins on the far sides.

#include "stock/StockEntry.h"

class TLabelType;

TStockEntry LabelSheet(const TLabelType& type);
