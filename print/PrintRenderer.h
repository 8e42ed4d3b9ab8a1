#pragma once
// The print job as one piece: the canvas's objects, the label type, the request and the open data
// file go in, pages come out on a target (a printer, a PDF file, a recording). The Print command,
// a preview and the command line all run it; of windows it knows only the owner it keeps
// disabled while the job runs.
//
// It asks the printout for pages one at a time (page 1, then while the printout wants another,
// up to page 32767), hands the copies of each page to the device or repeats the page itself, stops when
// the user cancels, and reports a failed device. At the end of a run that put labels on paper
// every object hears so once more (a serial number steps on to the number the next label gets);
// after a failed or cancelled run the objects go back to what they were before it.

#include "import/ImportSettings.h"
#include "print/LabelPrintout.h"
#include "print/PrintOptions.h"
#include "print/PrintRequest.h"
#include "print/PrinterCalibration.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TLabelType;
class TPrintTarget;
class TWindowsObject;

struct TPrintJob {
  TWindowsObject& Canvas;  // its children are the label's objects
  const TLabelType& LabelType;
  TImportSettings Import;
  QString LabelFile;                   // where the label's stored names are looked for; may be empty
  std::function<void()> MarkModified;  // the label changed (serial numbers moved on)
  QWidget* Owner = nullptr;            // the label window: owns the messages; may be null
  bool Preview = false;                // a preview: the objects end the run as they began it
  std::optional<TPrinterCalibration> Calibration = std::nullopt;  // of the printer the pages go to; none for a PDF
  QString Title{};                       // the job's name in the print queue; empty: the label file's
  TPrintOptions* LastOptions = nullptr;  // the label's last confirmed print options; null: the defaults
};

// The job's name: its title, else the label file's name ("parcel.twl"), else the label type's.
QString JobTitle(const TPrintJob& job);

enum class TPrintOutcome {
  Printed,         // labels went to the device
  NothingPrinted,  // nothing was drawn (a count of nothing, the input dialog cancelled)
  Cancelled,       // the user cancelled before anything went to the device (the options dialog)
  Aborted,         // the user cancelled in the abort dialog: the document was abandoned
  Failed,          // the device failed: ErrorText says why
};

class TPrintRenderer {
public:
  TPrintRenderer(const TPrintJob& job, const TPrintRequest& request, bool hasImport, const TPrintServices& services);

  TPrintOutcome Run(TPrintTarget& target);

  const QString& ErrorText() const { return Error; }
  int PagesDrawn() const { return PageCount; }  // copies not counted
  int LabelsDrawn() const { return LabelCount; }
  // Printed labels that carry an error box in place of a code their data could not make.
  int LabelsWithErrors() const { return ErrorLabelCount; }
  // The run ended before its count: cancelled, or a field could not go on (a serial number at
  // its last).
  bool StoppedEarly() const { return Stopped; }

private:
  TPrintOutcome PutPages(TPrintTarget& target, TLabelPrintout& printout);
  void Finish(const TLabelPrintout& printout, TPrintOutcome outcome);

  const TPrintJob& Job;
  TPrintRequest Request;
  bool HasImport;
  TPrintServices Services;
  QString Error;
  int PageCount = 0;
  int LabelCount = 0;
  int ErrorLabelCount = 0;
  bool Stopped = false;
};
