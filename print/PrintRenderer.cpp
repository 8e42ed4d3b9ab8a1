#include "print/PrintRenderer.h"
#include <QCoreApplication>

#include "objects/LabelErrors.h"
#include "platform/draw/DC.h"
#include "platform/windows/MainWindow.h"
#include "print/CanvasObjects.h"
#include "print/DataFile.h"
#include "print/PrintProgress.h"
#include "print/PrintTarget.h"
#include "print/RollTarget.h"
#include "stock/LabelType.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// A roll's pages are drawn at this resolution before they go to the device.
constexpr int RollDpi = 1200;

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
  const TPagePlan plan = PlanPages(Job.LabelType, Job.Feed ? *Job.Feed : StockFeedOf(Job.LabelType.Name));
  // A roll's skipped positions are blank labels at its start, as many as asked.
  printout.SkipsRunOn = plan.Roll;
  if (plan.Roll) printout.FirstPosition = Request.Skip;
  TRollTarget roll(target, plan, RollDpi);
  // Cancelled in the common input dialog: no sheet is wasted on a job that draws nothing.
  const TPrintOutcome outcome = printout.Cancelled() ? TPrintOutcome::NothingPrinted
                                : plan.Roll          ? PutPages(roll, printout, &roll)
                                                     : PutPages(target, printout, nullptr);
  Stopped = printout.Cancelled();
  Finish(printout, outcome);
  return outcome;
}

TPrintOutcome TPrintRenderer::PutPages(TPrintTarget& target, TLabelPrintout& printout, TRollTarget* roll) {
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
  for (int page = 1; page <= MaxPrintPages && printout.HasNextPage(page); ++page) {
    const int drawnBefore = printout.LabelsDrawn();
    TDC& dc = target.BeginPage(repeat);
    ApplyCalibration(dc, Job.Calibration);
    printout.PrintPage(page, dc);
    // The data ran out as the page began: a roll feeds no blank label for it.
    if (roll && printout.UntilDataEnds && printout.DataExhausted && printout.LabelsDrawn() == drawnBefore && page > 1) {
      roll->DropPage();
      break;
    }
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
  if (outcome == TPrintOutcome::Printed && PageCount == MaxPrintPages && printout.HasNextPage(MaxPrintPages + 1))
    return Abandon(target, TooManyPagesText());
  if (outcome == TPrintOutcome::Printed && !target.EndDocument()) outcome = TPrintOutcome::Failed;
  if (outcome == TPrintOutcome::Failed) Error = target.ErrorText();
  if (outcome != TPrintOutcome::Printed) target.AbortDocument();
  if (outcome == TPrintOutcome::Printed && LabelCount == 0) outcome = TPrintOutcome::NothingPrinted;
  return outcome;
}

// Cut short, the job would print fewer labels than asked and its serial numbers would move on
// as if all had printed: it fails whole.
TPrintOutcome TPrintRenderer::Abandon(TPrintTarget& target, const QString& why) {
  Error = why;
  target.AbortDocument();
  return TPrintOutcome::Failed;
}

QString TPrintRenderer::TooManyPagesText() {
  return QCoreApplication::translate(
             "Message", "The job needs more than %1 pages, the most one print can make. Print it in parts.")
      .arg(MaxPrintPages);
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
