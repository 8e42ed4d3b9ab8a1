#include "print/LabPrinter.h"

#include "platform/windows/PrinterSetup.h"

#include <QPrinter>

namespace {

TLabPrinter*& Installed() {
  static TLabPrinter* printer = nullptr;
  return printer;
}

}  // namespace

TLabPrinter::TLabPrinter() = default;

TLabPrinter::~TLabPrinter() {
  if (Installed() == this) Installed() = nullptr;
}

QPrinter& TLabPrinter::Printer() {
  if (!Device) Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *Device;
}

bool TLabPrinter::Setup(QWidget* parent) { return PrinterSetupDialog(parent, Printer()); }

TLabPrinter* LabelPrinter() { return Installed(); }

void SetLabelPrinter(TLabPrinter* printer) { Installed() = printer; }
