#pragma once
// How the label type dialogs show and convert measurements.

#include "stream/Real48.h"

#include <QString>

// Fixed-point with five decimals, then trailing zeros and a trailing point dropped:
// 100.00000 reads "100", 25.40000 "25.4", 0.03937 "0.03937".
QString MeasurementText(double value);

// The factor from the units shown to the other ones, as the nearest Real48: 25.4 into
// millimetres, 1 / 25.4 into inches.
double UnitFactor(bool toMetric);

// The text of one measurement after a switch of units: the text shown (0 when it does not
// convert) times the factor, held as a Real48 and shown again. Repeated switching accumulates
// the five-decimal rounding, as the user sees it.
QString ConvertedMeasurement(const QString& shown, bool toMetric);
