#include "print/PrintRenderer.h"

#include "objects/LabelErrors.h"
#include "platform/draw/DC.h"
#include "platform/windows/MainWindow.h"
#include "print/CanvasObjects.h"
#include "print/DataFile.h"
#include "print/PrintProgress.h"
#include "print/PrintTarget.h"
#include "stock/LabelType.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// The last page number a job may reach: printer drivers count pages in 16 signed bits.
constexpr int LastPage = 32767;

// The main window and the label window take no input while the job runs, and take it again
// however the job ends.
class TWindowsDisabled {
public:
  explicit TWindowsDisabled(QWidget* owner) {
    for (QWidget* window : {MainWindow(), owner})
      if (window && window->isEnabled()) {
        window->setEnabled(false);
        Disabled.emplace_back(window);
      }
  }
  ~TWindowsDisabled() {
    for (const QPointer<QWidget>& window : Disabled)
      if (window) window->setEnabled(true);
  }
  TWindowsDisabled(const TWindowsDisabled&) = delete;
  TWindowsDisabled& operator=(const TWindowsDisabled&) = delete;

private:
  std::vector<QPointer<QWidget>> Disabled;
};

}  // namespace

TPrintRenderer::TPrintRenderer(const TPrintJob& job, const TPrintRequest& request, bool hasImport,
                               const TPrintServices& services)
    : Job(job), Request(request), HasImport(hasImport), Services(services) {}

TPrintOutcome TPrintRenderer::Run(TPrintTarget& target) {
  Error.clear();
  PageCount = LabelCount = 0;
  BeginLabelErrors();
  ForEachLabelObject(Job.Canvas, [](TLabObjWindow& obj) { obj.BeginPrintRun(); });
  TLabelPrintout printout(JobTitle(Job), Job.Canvas, Request, HasImport, Job.LabelType, Services);
  // Cancelled in the common input dialog: no sheet is wasted on a job that draws nothing.
  const TPrintOutcome outcome = printout.Cancelled() ? TPrintOutcome::NothingPrinted : PutPages(target, printout);
  Stopped = printout.Cancelled();
  Finish(printout, outcome);
  return outcome;
}

TPrintOutcome TPrintRenderer::PutPages(TPrintTarget& target, TLabelPrintout& printout) {
  TWindowsDisabled disabled(Job.Owner);
  const int repeat = target.SetCopyCount(printout.CopiesPerPage) ? 1 : printout.CopiesPerPage;
  // A merge of no records puts out no sheet at all.
  if (!printout.HasNextPage(1)) return TPrintOutcome::NothingPrinted;
  if (!target.BeginDocument(printout.Title())) {
    Error = target.ErrorText();
    return TPrintOutcome::Failed;
  }
  TPrintProgress* progress = Services.Progress;
  if (progress) progress->Show();
  TPrintOutcome outcome = TPrintOutcome::Printed;
  for (int page = 1; page <= LastPage && printout.HasNextPage(page); ++page) {
    TDC& dc = target.BeginPage(repeat);
    ApplyCalibration(dc, Job.Calibration);
    printout.PrintPage(page, dc);
    if (progress && progress->Aborted()) {
      outcome = TPrintOutcome::Aborted;
      break;
    }
    if (!target.EndPage()) {
      outcome = TPrintOutcome::Failed;
      break;
    }
    ++PageCount;
  }
  if (progress) progress->Hide();
  if (const QString why = Services.Data ? Services.Data->ReadError() : QString();
      !why.isEmpty() && outcome == TPrintOutcome::Printed) {
    outcome = TPrintOutcome::Failed;
    Error = why;
  }
  LabelCount = printout.LabelsDrawn();
  ErrorLabelCount = LabelErrorCount();
  if (outcome == TPrintOutcome::Printed && !target.EndDocument()) outcome = TPrintOutcome::Failed;
  if (outcome == TPrintOutcome::Failed) Error = target.ErrorText();
  if (outcome != TPrintOutcome::Printed) target.AbortDocument();
  if (outcome == TPrintOutcome::Printed && LabelCount == 0) outcome = TPrintOutcome::NothingPrinted;
  return outcome;
}

void TPrintRenderer::Finish(const TLabelPrintout& printout, TPrintOutcome outcome) {
  if (printout.CanvasGone()) return;
  const bool printed = outcome == TPrintOutcome::Printed && !Job.Preview;
  bool changed = false;
  ForEachLabelObject(Job.Canvas, [&](TLabObjWindow& obj) { changed = obj.EndPrintRun(printed) || changed; });
  if (changed && printed && Job.MarkModified) Job.MarkModified();
}

QString JobTitle(const TPrintJob& job) {
  if (!job.Title.isEmpty()) return job.Title;
  return job.LabelFile.isEmpty() ? job.LabelType.Name : QFileInfo(job.LabelFile).fileName();
}
