#include "print/PrintCommand.h"

#include "import/ImportFile.h"
#include "objects/LabelErrors.h"
#include "platform/windows/Beep.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MainWindow.h"
#include "platform/windows/MessageBox.h"
#include "print/CanvasObjects.h"
#include "print/DataFile.h"
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"
#include "print/PreviewTarget.h"
#include "print/PrintOptionsDialog.h"
#include "print/PrintPreviewDialog.h"
#include "print/PrinterTarget.h"
#include "print/StockPage.h"
#include "stock/LabelType.h"
#include "stock/StockSettings.h"

namespace {

// The label's data file, asked for when the label names none; empty when the user cancelled.
QString LocateImportFile(const TPrintJob& job) {
  if (!job.Import.FileName.isEmpty()) return job.Import.FileName;
  QString name = QStringLiteral("*.*");
  if (!FileDialog(job.Owner, TFileDialogMode::Open, name, QT_TRANSLATE_NOOP("Dialog", "All Files(*.*)"), "*.*",
                  QString(), QT_TRANSLATE_NOOP("Dialog", "Locate Import File")))
    return QString();
  return name;
}

// The data file for the job, told to the user when it cannot be opened; null ends the command.
std::unique_ptr<TDataFile> OpenData(const TPrintJob& job) {
  TImportSettings settings = job.Import;
  settings.FileName = LocateImportFile(job);
  if (settings.FileName.isEmpty()) return nullptr;
  TDataFileError error;
  std::unique_ptr<TDataFile> data = OpenDataFile(settings, job.LabelFile, &error);
  if (data || error.Text.isEmpty()) return data;
  if (!error.Located) {
    MessageBox(job.Owner, error.Text, QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
  } else {
    MessageBeep(0);
    MessageBox(nullptr, error.Text, QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
  }
  return nullptr;
}

TPrintOutcome RunJob(const TPrintJob& given, TLabPrinter& printer, const TPrintRequest& request, bool hasImport) {
  TPrintJob job = given;
  job.Calibration = CalibrationFor(printer.Printer());
  TPrinterTarget target(printer.Printer());
  return RunPrintJob(job, request, hasImport, target);
}

// The input rounds of a preview: every field keeps its identifier as its value.
TInputDialogs ShowIdentifiers() {
  TInputDialogs dialogs;
  dialogs.Common = [](QWidget*, QStringList&) { return IDOK; };
  dialogs.Unique = [](QWidget*, QStringList&, int, int) { return IDOK; };
  return dialogs;
}

}  // namespace

bool LabelHasImport(const TPrintJob& job) { return HasImportField(job.Canvas); }

// The options dialog's record lives as long as the dialog; the job gets its numbers. It starts
// from the options last confirmed for the label, so that a preview's choices carry over to the
// Print that follows it and a second run need not be set up again.
bool AskPrintOptions(const TPrintJob& job, TLabPrinter& printer, bool hasImport, TPrintRequest& request) {
  TPrintOptions options = job.LastOptions ? *job.LastOptions : TPrintOptions();
  // A choice the label cannot make now (its import fields are gone) is not offered again.
  if (!hasImport && options.UntilDataEnds) options = TPrintOptions();
  TPrintOptionsDialog dialog(job.Owner, &options, hasImport, &printer, &job.LabelType);
  if (dialog.ExecDialog() != IDOK) return false;
  if (job.LastOptions) *job.LastOptions = options;
  request = dialog.Request();
  return true;
}

TPrintOutcome RunPrintJob(const TPrintJob& job, const TPrintRequest& request, bool hasImport, TPrintTarget& target) {
  const std::unique_ptr<TDataFile> data = hasImport ? OpenData(job) : nullptr;
  if (hasImport && !data) return TPrintOutcome::Cancelled;
  TLabAbortDialog abortDialog(JobTitle(job), target.DeviceName(), target.PortName());
  TPrintServices services;
  services.Data = data.get();
  services.Input = InputDialogs();
  services.Progress = &abortDialog;
  services.DialogOwner = MainWindow() ? MainWindow() : job.Owner;
  TPrintRenderer renderer(job, request, hasImport, services);
  const TPrintOutcome outcome = renderer.Run(target);
  if (outcome == TPrintOutcome::Failed)
    MessageBox(job.Owner, renderer.ErrorText(), QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
  if (outcome == TPrintOutcome::Printed && renderer.LabelsWithErrors() > 0)
    MessageBox(job.Owner, LabelErrorsMessage(renderer.LabelsWithErrors()), QT_TRANSLATE_NOOP("Message", "Print"),
               MB_ICONEXCLAMATION);
  return outcome;
}

TPrintOutcome PrintLabel(const TPrintJob& job, TLabPrinter& printer) {
  const bool hasImport = LabelHasImport(job);
  // The stock's paper, preselected for the printer setup the options dialog offers.
  ApplyStockPaper(printer.Printer(), PaperOf(job.LabelType));
  TPrintRequest request;
  if (!AskPrintOptions(job, printer, hasImport, request)) return TPrintOutcome::Cancelled;
  return RunJob(job, printer, request, hasImport);
}

TPrintOutcome RenderPreview(const TPrintJob& job, const TPrintRequest& request, bool hasImport,
                            TPreviewTarget& target) {
  const std::unique_ptr<TDataFile> data = hasImport ? OpenData(job) : nullptr;
  if (hasImport && !data) return TPrintOutcome::Cancelled;
  TPrintJob preview = job;
  preview.Preview = true;
  preview.MarkModified = nullptr;
  TPrintServices services;
  services.Data = data.get();
  services.Input = ShowIdentifiers();
  services.DialogOwner = job.Owner;
  return TPrintRenderer(preview, request, hasImport, services).Run(target);
}

TPrintOutcome PreviewLabel(const TPrintJob& job, TLabPrinter& printer) {
  const bool hasImport = LabelHasImport(job);
  ApplyStockPaper(printer.Printer(), PaperOf(job.LabelType));
  TPrintRequest request;
  if (!AskPrintOptions(job, printer, hasImport, request)) return TPrintOutcome::Cancelled;
  // The data file is asked for once, for the preview and the job it may lead to.
  TPrintJob located = job;
  if (hasImport) {
    located.Import.FileName = LocateImportFile(job);
    if (located.Import.FileName.isEmpty()) return TPrintOutcome::Cancelled;
  }
  TPreviewTarget pages(printer.Printer());
  // The preview shows the sheet as the printer will put it out, calibrated.
  located.Calibration = CalibrationFor(printer.Printer());
  const TPrintOutcome shown = RenderPreview(located, request, hasImport, pages);
  if (shown == TPrintOutcome::Cancelled || shown == TPrintOutcome::Failed) return shown;
  if (TPrintPreviewDialog(job.Owner, pages).ExecDialog() != IDOK) return TPrintOutcome::Cancelled;
  return RunJob(located, printer, request, hasImport);
}
