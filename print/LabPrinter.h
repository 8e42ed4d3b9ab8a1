#pragma once
// The program's printer object: the printer and page the user chose in the printer setup, kept
// for every later print job: a CUPS printer, or a PDF file when the user chose to print to a
// file (print/PrinterTarget.h puts the pages there). The main window owns the one instance and
// installs it.

#include <memory>

class QPrinter;
class QWidget;

class TLabPrinter {
public:
  TLabPrinter();
  ~TLabPrinter();
  TLabPrinter(const TLabPrinter&) = delete;
  TLabPrinter& operator=(const TLabPrinter&) = delete;

  // The system's default printer until the user chooses another; made on first use, since
  // asking the print system for its printers can take a moment.
  QPrinter& Printer();
  // The printer setup dialog owned by parent; true when the user confirmed, and the choice then
  // holds for all later print jobs. Cancelled, the printer stays as it was.
  bool Setup(QWidget* parent);

private:
  std::unique_ptr<QPrinter> Device;
};

// The main window's printer object; none without a main window.
TLabPrinter* LabelPrinter();
void SetLabelPrinter(TLabPrinter* printer);
