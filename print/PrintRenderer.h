#pragma once
// The print job as one piece that knows nothing of windows: the canvas's objects, the label
// type, the options and the import settings go in, pages come out on a target (a printer, a
// PDF file, a recording). The Print command, a preview and the command line all run it.
//
// It asks the printout for pages as the old print component did (page 1, then while another is
// wanted), hands the copies of each page to the device or repeats the page itself, stops when
// the user cancels, and reports a failed device. At the end of a run that put labels on paper
// every object hears so once more (a serial number steps on to the number the next label gets);
// after a failed or cancelled run the objects go back to what they were before it.

#include "import/ImportSettings.h"
#include "print/LabelPrintout.h"
#include "print/PrintOptions.h"

#include <QString>
#include <functional>

class QWidget;
class TLabelType;
class TPrintTarget;
class TWindowsObject;

struct TPrintJob {
  TWindowsObject& Canvas;  // its children are the label's objects
  const TLabelType& LabelType;
  TImportSettings Import;
  std::function<void()> MarkModified;  // the label changed (serial numbers moved on)
  QWidget* Owner = nullptr;            // the label window: owns the messages; may be null
  bool Preview = false;                // a preview: the objects end the run as they began it
};

enum class TPrintOutcome {
  Printed,         // labels went to the device
  NothingPrinted,  // nothing was drawn (a count of nothing, the input dialog cancelled)
  Cancelled,       // the user cancelled before anything went to the device (the options dialog)
  Aborted,         // the user cancelled in the abort dialog: the document was abandoned
  Failed,          // the device failed: ErrorText says why
};

// The page range the old print component allowed; a job that needs more fails as a whole.
constexpr int MaxPrintPages = 32767;

class TPrintRenderer {
public:
  TPrintRenderer(const TPrintJob& job, const TPrintOptions& options, bool hasImport, const TPrintServices& services);

  TPrintOutcome Run(TPrintTarget& target);

  const QString& ErrorText() const { return Error; }
  int PagesDrawn() const { return PageCount; }  // copies not counted
  int LabelsDrawn() const { return LabelCount; }
  // Printed labels that carry an error box in place of a code their data could not make.
  int LabelsWithErrors() const { return ErrorLabelCount; }
  // Why a job that needs more pages than one print can make failed.
  static QString TooManyPagesText();

private:
  TPrintOutcome PutPages(TPrintTarget& target, TLabelPrintout& printout);
  TPrintOutcome Abandon(TPrintTarget& target, const QString& why);
  void Finish(const TLabelPrintout& printout, TPrintOutcome outcome);

  const TPrintJob& Job;
  TPrintOptions Options;
  bool HasImport;
  TPrintServices Services;
  QString Error;
  int PageCount = 0;
  int LabelCount = 0;
  int ErrorLabelCount = 0;
};
