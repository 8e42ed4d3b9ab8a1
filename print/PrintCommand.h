#pragma once
// The Print command of a label window: the print options, the label's data file when it has
// import fields, then the job on the program's printer with the abort dialog; a failed device
// is reported to the user. Print Preview asks the same options and shows the sheets the job
// would produce without changing anything; its Print runs the real job with those options.

#include "print/PrintRenderer.h"

class TLabPrinter;
class TPreviewTarget;

TPrintOutcome PrintLabel(const TPrintJob& job, TLabPrinter& printer);
TPrintOutcome PreviewLabel(const TPrintJob& job, TLabPrinter& printer);

// The preview's pages on target: the import file read from its start (and closed again), input
// fields showing their identifiers, no dialog asked, and the objects left as they were.
// hasImport: the label's import file is job.Import.FileName and can be opened.
TPrintOutcome RenderPreview(const TPrintJob& job, const TPrintRequest& request, bool hasImport, TPreviewTarget& target);
