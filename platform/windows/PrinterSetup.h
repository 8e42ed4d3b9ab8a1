#pragma once
// The printer setup dialog: which printer, which paper and orientation. A modal driver answers
// it in tests (platform/ModalDriver.h, PrinterSetup).

class QPrinter;
class QWidget;

// True when the user confirmed; printer then holds the choice. Cancelled, it is left as it was.
bool PrinterSetupDialog(QWidget* owner, QPrinter& printer);
