#pragma once
// What a printer needs to put the labels where the stock has them: how far to move everything
// across and down the sheet, and how much to stretch it, as measured on its calibration sheet.
// Kept per printer (its CUPS queue name) in the settings file, section "Calibration NAME":
//
//   [Calibration Office]
//   OffsetAcross=1.5
//   OffsetDown=-0.7
//   ScaleAcross=100.5
//   ScaleDown=100
//
// A job on that printer is drawn calibrated; a PDF never is unless asked for.

#include <QPoint>
#include <QString>
#include <QTransform>
#include <optional>

class QPrinter;
class TDC;

struct TPrinterCalibration {
  double OffsetAcross = 0;   // millimetres, to the right
  double OffsetDown = 0;     // millimetres, downwards
  double ScaleAcross = 100;  // per cent, about the sheet's top-left corner
  double ScaleDown = 100;

  bool IsNone() const { return OffsetAcross == 0 && OffsetDown == 0 && ScaleAcross == 100 && ScaleDown == 100; }
  // "1.5 mm across, -0.7 mm down, 100.5 % across, 100 % down", or "none".
  QString Text() const;
  // Device pixels of a device of that resolution whose origin lies at sheetOffset from the
  // sheet's corner, to where they go calibrated.
  QTransform DeviceTransform(double dpiX, double dpiY, QPoint sheetOffset) const;
  // Within what a printer can be off by: 50 mm either way, 90 to 110 %.
  bool Plausible() const;
};

// The calibration kept for the printer of that name; none when it has none.
std::optional<TPrinterCalibration> StoredCalibration(const QString& printer);
void StoreCalibration(const QString& printer, const TPrinterCalibration& calibration);
// A file holding the four keys (any section, or none); false with the reason when it cannot.
bool ReadCalibrationFile(const QString& fileName, TPrinterCalibration& calibration, QString& problem);
// The calibration a job on the printer gets: the stored one of a CUPS printer, none for a PDF.
std::optional<TPrinterCalibration> CalibrationFor(const QPrinter& printer);
// Draws everything after this on dc calibrated (none: as it is); asked again, it replaces.
void ApplyCalibration(TDC& dc, const std::optional<TPrinterCalibration>& calibration);
