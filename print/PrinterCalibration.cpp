/*
 * Keeps a printer's offset and scale corrections and turns them into a drawing transform. Values
 * come from the settings file by printer name or from a separate calibration file; both ways parse
 * through ParseNumber and must pass Plausible before a caller gets them. ApplyCalibration then
 * sets the transform on a drawing context, using that device's resolution and physical offset.
 */
#include "print/PrinterCalibration.h"
#include <QCoreApplication>

#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/DC.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

// Same order as the pointers in Field: the loops below pair key i with field i, so a change to one
// list needs the same change in the other.
const char* const Keys[4] = {"OffsetAcross", "OffsetDown", "ScaleAcross", "ScaleDown"};

double* Field(TPrinterCalibration& c, int i) {
  double* fields[4] = {&c.OffsetAcross, &c.OffsetDown, &c.ScaleAcross, &c.ScaleDown};
  return fields[i];
}

QString Section(const QString& printer) { return QStringLiteral("Calibration ") + printer; }

QString Number(double v) { return QString::number(v, 'g', 6); }

bool ParseNumber(const QString& text, double& value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

}  // namespace

QString TPrinterCalibration::Text() const {
  if (IsNone()) return QStringLiteral("none");
  return QStringLiteral("%1 mm across, %2 mm down, %3 % across, %4 % down")
      .arg(Number(OffsetAcross), Number(OffsetDown), Number(ScaleAcross), Number(ScaleDown));
}

QTransform TPrinterCalibration::DeviceTransform(double dpiX, double dpiY, QPoint sheetOffset) const {
  const double sx = ScaleAcross / 100, sy = ScaleDown / 100;
  // Scaled about the sheet's corner, then moved: d' = s (d + offset) - offset + move.
  const double dx = (sx - 1) * sheetOffset.x() + OffsetAcross / 25.4 * dpiX;
  // Example with 254 dpi, an offset of 50 pixels, a scale of 101 % and a move of 1 mm: 0.01 * 50 +
  // 10 = 10.5, so device pixel 0 goes to 10.5.
  const double dy = (sy - 1) * sheetOffset.y() + OffsetDown / 25.4 * dpiY;
  return QTransform(sx, 0, 0, sy, dx, dy);
}

// The limits themselves are allowed: 50 mm and 90 or 110 % pass.
bool TPrinterCalibration::Plausible() const {
  for (const double offset : {OffsetAcross, OffsetDown})
    if (!std::isfinite(offset) || std::abs(offset) > 50) return false;
  for (const double scale : {ScaleAcross, ScaleDown})
    if (!std::isfinite(scale) || scale < 90 || scale > 110) return false;
  return true;
}

std::optional<TPrinterCalibration> StoredCalibration(const QString& printer) {
  if (printer.isEmpty()) return std::nullopt;
  TPrinterCalibration c;
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    const QString text = GetPrivateProfileString(Section(printer), Keys[i], QString(), ProgramFiles().IniFileName);
    double value = 0;
    // A missing or unreadable key keeps its default. Parsing straight into the field would turn a
    // bad scale into 0 instead of leaving it at 100.
    if (text.isEmpty() || !ParseNumber(text, value)) continue;
    *Field(c, i) = value;
    any = true;
  }
  // One value out of range drops the whole set, not just that value. A set that changes nothing
  // counts as no calibration.
  if (!any || !c.Plausible() || c.IsNone()) return std::nullopt;
  return c;
}

// All four keys are written, defaults included, so nothing of an earlier calibration remains.
// Number keeps six significant digits: 1.2345678 is stored as 1.23457.
void StoreCalibration(const QString& printer, const TPrinterCalibration& calibration) {
  // Field needs a calibration it may change, hence the copy.
  TPrinterCalibration c = calibration;
  for (int i = 0; i < 4; ++i)
    WritePrivateProfileString(Section(printer), Keys[i], Number(*Field(c, i)), ProgramFiles().IniFileName);
}

bool ReadCalibrationFile(const QString& fileName, TPrinterCalibration& calibration, QString& problem) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    problem = QCoreApplication::translate("Message", "cannot read the calibration file %1: %2")
                  .arg(fileName, file.errorString());
    return false;
  }
  // Read into a local copy, so the caller's calibration is untouched unless the whole file is
  // accepted.
  TPrinterCalibration c;
  static const QRegularExpression line(R"(^\s*(\w+)\s*=\s*(.*?)\s*$)");
  // At most 65536 bytes are read. Lines without the key=value form, such as section headings, are
  // passed over, and so are unknown keys; if a key is repeated, the last one counts.
  for (const QString& text : QString::fromUtf8(file.read(1 << 16)).split('\n')) {
    const QRegularExpressionMatch m = line.match(text);
    if (!m.hasMatch()) continue;
    for (int i = 0; i < 4; ++i)
      if (m.captured(1).compare(QLatin1String(Keys[i]), Qt::CaseInsensitive) == 0 &&
          !ParseNumber(m.captured(2), *Field(c, i))) {
        problem = QCoreApplication::translate("Message", "the calibration file %1: %2 is not a number")
                      .arg(fileName, m.captured(1));
        return false;
      }
  }
  if (!c.Plausible()) {
    problem = QCoreApplication::translate(
                  "Message", "the calibration file %1 moves by more than 50 mm or scales outside 90 to 110 %")
                  .arg(fileName);
    return false;
  }
  calibration = c;
  return true;
}

std::optional<TPrinterCalibration> CalibrationFor(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return std::nullopt;
  return StoredCalibration(printer.printerName());
}

void ApplyCalibration(TDC& dc, const std::optional<TPrinterCalibration>& calibration) {
  const TDeviceInfo& info = dc.DeviceInfo();
  dc.SetCalibration(calibration ? calibration->DeviceTransform(info.DpiX, info.DpiY, info.PhysicalOffset)
                                : QTransform());
}
