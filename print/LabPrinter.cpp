/*
 * Creates the QPrinter on first use and gives it the driver options kept for it; a confirmed setup
 * stores them again.
 */
#include "print/LabPrinter.h"

#include "platform/windows/PrinterSetup.h"
#include "print/DriverOptions.h"

#include <QPrinter>

namespace {

TLabPrinter*& Installed() {
  static TLabPrinter* printer = nullptr;
  return printer;
}

}  // namespace

TLabPrinter::TLabPrinter() = default;

TLabPrinter::~TLabPrinter() {
  // Clears the pointer only if it is this object's, so another installed printer stays.
  if (Installed() == this) Installed() = nullptr;
}

QPrinter& TLabPrinter::Printer() {
  if (!Device) {
    Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    RestoreDriverOptions(*Device);
  }
  return *Device;
}

// The driver's options chosen in the setup's Properties are kept for that printer.
bool TLabPrinter::Setup(QWidget* parent) {
  if (!PrinterSetupDialog(parent, Printer())) return false;
  // Read after the dialog, so the options go under the printer just chosen.
  KeepDriverOptions(Printer());
  return true;
}

TLabPrinter* LabelPrinter() { return Installed(); }

void SetLabelPrinter(TLabPrinter* printer) { Installed() = printer; }
