#pragma once
// The Print command of a label window: the print options, the label's data file when it has
// import fields, then the job on the program's printer with the abort dialog; a failed device
// is reported to the user.

#include "print/PrintRenderer.h"

class TLabPrinter;

TPrintOutcome PrintLabel(const TPrintJob& job, TLabPrinter& printer);
