#include "print/PrintCommand.h"

#include "objects/LabelErrors.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MainWindow.h"
#include "platform/windows/MessageBox.h"
#include "print/ImportHooks.h"
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"
#include "print/PreviewTarget.h"
#include "print/PrintOptionsDialog.h"
#include "print/PrintPreviewDialog.h"
#include "print/PrinterTarget.h"
#include "stock/LabelType.h"

#include <QCoreApplication>
#include <QFile>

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

// Opens the data file for the job, its heading skipped when asked; false ends the command.
bool OpenImport(const TPrintJob& job, TImportHooks& hooks) {
  const QString name = LocateImportFile(job);
  if (name.isEmpty()) return false;
  if (QFile file(name); !file.open(QIODevice::ReadOnly)) {
    MessageBox(job.Owner, QCoreApplication::translate("Message", "Cannot locate import file %1").arg(name),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
    return false;
  }
  if (!hooks.Open(name, job.Import, job.Owner)) return false;
  if (job.Import.Ascii != 0 && job.Import.IgnoreFirstRecord != 0) hooks.NextRecord();
  return true;
}

bool HasImport(const TPrintJob& job) {
  TImportHooks* hooks = ImportHooks();
  return hooks && hooks->HasImport(job.Canvas);
}

bool AskOptions(const TPrintJob& job, TLabPrinter& printer, bool hasImport, TPrintOptions& options) {
  TPrintOptionsDialog dialog(job.Owner, &options, hasImport, &printer, &job.LabelType);
  return dialog.ExecDialog() == IDOK;
}

TPrintOutcome RunJob(const TPrintJob& job, TLabPrinter& printer, const TPrintOptions& options, bool hasImport) {
  TImportHooks* hooks = ImportHooks();
  if (hasImport && !OpenImport(job, *hooks)) return TPrintOutcome::Cancelled;
  TPrinterTarget target(printer.Printer());
  TLabAbortDialog abortDialog(job.LabelType.Name, target.DeviceName(), target.PortName());
  TPrintServices services;
  services.Import = hasImport ? hooks : nullptr;
  services.Input = InputDialogs();
  services.Progress = &abortDialog;
  services.DialogOwner = MainWindow() ? MainWindow() : job.Owner;
  TPrintRenderer renderer(job, options, hasImport, services);
  const TPrintOutcome outcome = renderer.Run(target);
  if (outcome == TPrintOutcome::Failed)
    MessageBox(job.Owner, renderer.ErrorText(), QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
  if (outcome == TPrintOutcome::Printed && renderer.LabelsWithErrors() > 0)
    MessageBox(job.Owner, LabelErrorsMessage(renderer.LabelsWithErrors()), QT_TRANSLATE_NOOP("Message", "Print"),
               MB_ICONEXCLAMATION);
  return outcome;
}

// The input rounds of a preview: every field keeps its identifier as its value.
TInputDialogs ShowIdentifiers() {
  TInputDialogs dialogs;
  dialogs.Common = [](QWidget*, QStringList&) { return IDOK; };
  dialogs.Unique = [](QWidget*, QStringList&, int, int) { return IDOK; };
  return dialogs;
}

}  // namespace

TPrintOutcome PrintLabel(const TPrintJob& job, TLabPrinter& printer) {
  const bool hasImport = HasImport(job);
  TPrintOptions options;
  if (!AskOptions(job, printer, hasImport, options)) return TPrintOutcome::Cancelled;
  return RunJob(job, printer, options, hasImport);
}

TPrintOutcome RenderPreview(const TPrintJob& job, const TPrintOptions& options, bool hasImport,
                            TPreviewTarget& target) {
  TImportHooks* hooks = ImportHooks();
  if (hasImport && !OpenImport(job, *hooks)) return TPrintOutcome::Cancelled;
  TPrintJob preview = job;
  preview.Preview = true;
  preview.MarkModified = nullptr;
  TPrintServices services;
  services.Import = hasImport ? hooks : nullptr;
  services.Input = ShowIdentifiers();
  services.DialogOwner = job.Owner;
  return TPrintRenderer(preview, options, hasImport, services).Run(target);
}

TPrintOutcome PreviewLabel(const TPrintJob& job, TLabPrinter& printer) {
  const bool hasImport = HasImport(job);
  TPrintOptions options;
  if (!AskOptions(job, printer, hasImport, options)) return TPrintOutcome::Cancelled;
  // The data file is asked for once, for the preview and the job it may lead to.
  TPrintJob located = job;
  if (hasImport) {
    located.Import.FileName = LocateImportFile(job);
    if (located.Import.FileName.isEmpty()) return TPrintOutcome::Cancelled;
  }
  TPreviewTarget pages(printer.Printer());
  const TPrintOutcome shown = RenderPreview(located, options, hasImport, pages);
  if (shown == TPrintOutcome::Cancelled || shown == TPrintOutcome::Failed) return shown;
  if (TPrintPreviewDialog(job.Owner, pages).ExecDialog() != IDOK) return TPrintOutcome::Cancelled;
  return RunJob(located, printer, options, hasImport);
}
