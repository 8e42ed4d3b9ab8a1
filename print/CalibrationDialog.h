#pragma once
// "CALIBRATE" (Labels, Calibrate Printer...): prints the calibration sheet on the chosen printer
// and keeps what the user measured on it as that printer's calibration.
//
//   TCalibrationDialog(frame, printer, CurrentLabelType).ExecDialog();

#include "dialogs/CentredDialog.h"
#include "print/PrinterCalibration.h"

#include <array>

class TEdit;
class TLabPrinter;
class TLabelType;

class TCalibrationDialog : public TCentredDialog {
public:
  TCalibrationDialog(QWidget* parent, TLabPrinter& printer, const TLabelType* stock);

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  // Every value a number, and within what a printer can be off by.
  bool CanClose() override;
  // Keeps the calibration for the printer (its CUPS queue name).
  void Ok() override;

  // The values shown, in the order of the dialog: move across, move down, scale across, down.
  TPrinterCalibration Shown() const;

private:
  void PrintSheet();
  void ShowPrinter();

  TLabPrinter& Printer;
  const TLabelType* Stock;
  std::array<TEdit*, 4> Values;
};
