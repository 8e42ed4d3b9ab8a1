#pragma once
// The calibration sheet of a printer, printed without any calibration: a cross whose centre
// lies 30 mm from the sheet's left and top edges, a millimetre scale along the top edge and an
// inch scale along the left edge, both from the sheet's edges, and the outlines of the stock's
// labels. What the user measures on it is typed into the Calibrate Printer dialog.

#include <QString>

class QPrinter;
class TLabelType;

// The cross's centre, in millimetres from the sheet's left and top edges.
constexpr double CalibrationCrossMm = 30;

// False, with the reason, when the printer failed.
bool PrintCalibrationSheet(QPrinter& printer, const TLabelType* stock, QString& error);
