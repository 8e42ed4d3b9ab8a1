#include "print/PrintCommand.h"

#include "objects/LabelErrors.h"
#include "platform/FileDialog.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "print/ImportHooks.h"
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"
#include "print/PrintOptionsDialog.h"
#include "print/PrinterTarget.h"
#include "stock/LabelType.h"

#include <QFile>

namespace {

// The label's data file, asked for when the label names none; empty when the user cancelled.
QString LocateImportFile(const TPrintJob& job) {
  if (!job.Import.FileName.isEmpty()) return job.Import.FileName;
  QString name = QStringLiteral("*.*");
  if (!FileDialog(job.Owner, TFileDialogMode::Open, name, "All Files(*.*)", "*.*", QString(), "Locate Import File"))
    return QString();
  return name;
}

// Opens the data file for the job, its heading skipped when asked; false ends the command.
bool OpenImport(const TPrintJob& job, TImportHooks& hooks) {
  const QString name = LocateImportFile(job);
  if (name.isEmpty()) return false;
  if (QFile file(name); !file.open(QIODevice::ReadOnly)) {
    MessageBox(job.Owner, QStringLiteral("Cannot locate import file %1").arg(name), "Error", MB_ICONHAND);
    return false;
  }
  if (!hooks.Open(name, job.Import, job.Owner)) return false;
  if (job.Import.Ascii != 0 && job.Import.IgnoreFirstRecord != 0) hooks.NextRecord();
  return true;
}

}  // namespace

TPrintOutcome PrintLabel(const TPrintJob& job, TLabPrinter& printer) {
  TImportHooks* hooks = ImportHooks();
  const bool hasImport = hooks && hooks->HasImport(job.Canvas);
  TPrintOptions options;
  TPrintOptionsDialog dialog(job.Owner, &options, hasImport, &printer, &job.LabelType);
  if (dialog.ExecDialog() != IDOK) return TPrintOutcome::Cancelled;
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
  if (outcome == TPrintOutcome::Failed) MessageBox(job.Owner, renderer.ErrorText(), "Error", MB_ICONHAND);
  if (outcome == TPrintOutcome::Printed && renderer.LabelsWithErrors() > 0)
    MessageBox(job.Owner, LabelErrorsMessage(renderer.LabelsWithErrors()), "Print", MB_ICONEXCLAMATION);
  return outcome;
}
