#include "platform/windows/PrinterSetup.h"

#include "platform/windows/ModalDriver.h"

#include <QPrintDialog>
#include <QPrinter>

bool PrinterSetupDialog(QWidget* owner, QPrinter& printer) {
  TModalRecord request;
  request.Kind = TModalKind::PrinterSetup;
  request.Owner = owner;
  request.Caption = "Print Setup";
  if (TModalDriver* driver = TModalDriver::Current()) return driver->AnswerPrinterSetup(request, printer);
  if (ReportUndriven(request)) return false;
  // Setting up chooses a printer and its page; what to print is asked when printing.
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(request.Caption);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}
