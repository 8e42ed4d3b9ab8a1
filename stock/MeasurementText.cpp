#include "stock/MeasurementText.h"

#include "platform/windows/Validator.h"
#include "stream/Real48.h"

#include <cmath>

QString MeasurementText(double value) {
  // Width 8 pads with blanks only, and those go again.
  QString text = QString::number(value, 'f', 5).trimmed();
  if (!text.contains('.')) return text;
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text;
}

double UnitFactor(bool toMetric) {
  static const double toMillimetres = AsReal48(25.4);
  static const double toInches = AsReal48(1 / 25.4);
  return toMetric ? toMillimetres : toInches;
}

QString ConvertedMeasurement(const QString& shown, bool toMetric) {
  double value = 0;
  if (!TextToReal(shown.left(80), value)) value = 0;
  double product = double(static_cast<long double>(value) * UnitFactor(toMetric));
  NearestReal48(product, product);  // beyond a Real48's range the product stays as computed
  return MeasurementText(product);
}
