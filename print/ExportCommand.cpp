/*
 * Runs an export as a chain of questions followed by an ordinary print job whose target is picture
 * files. Print options, file name and picture options are asked in turn, and a refusal at one of
 * them returns Cancelled before the job starts. The job is then rebuilt around the label type and
 * feed that TImageExport supplies, and RunPrintJob draws it.
 */
#include "print/ExportCommand.h"
#include <QCoreApplication>

#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "print/ExportDialog.h"
#include "print/ImageExport.h"
#include "print/PrintCommand.h"
#include "print/PrintOptions.h"
#include "stock/LabelType.h"

#include <QFileInfo>

namespace {

// The pictures' name as the user chose it, its kind from the file type chosen.
bool AskFileName(const TPrintJob& job, QString& name, TImageFormat& format) {
  // The file type chosen in the dialog does not decide the format; FormatOf reads it from the
  // suffix of the final name. For labels.v2.jpg the message proposes labels.v2.png or
  // labels.v2.svg.
  const std::vector<TFileFilter> filters{{"PNG pictures", "*.png"}, {"SVG drawings", "*.svg"}};
  name = QStringLiteral("labels.png");
  if (!FileDialog(job.Owner, TFileDialogMode::Save, name, filters, "png", "Export")) return false;
  if (TImageTarget::FormatOf(name, format)) return true;
  MessageBox(job.Owner,
             QCoreApplication::translate("Message",
                                         "Pictures are exported as PNG or SVG files: name the file %1.png or %1.svg.")
                 .arg(QFileInfo(name).completeBaseName()),
             "Export", MB_ICONEXCLAMATION);
  return false;
}

}  // namespace

TPrintOutcome ExportLabel(const TPrintJob& job, TLabPrinter& printer) {
  const bool hasImport = LabelHasImport(job);
  TPrintRequest request;
  if (!AskPrintOptions(job, printer, hasImport, request)) return TPrintOutcome::Cancelled;
  QString name;
  TImageFormat format = TImageFormat::Png;
  if (!AskFileName(job, name, format)) return TPrintOutcome::Cancelled;
  TExportRecord record;
  if (TExportDialog(job.Owner, &record).ExecDialog() != IDOK) return TPrintOutcome::Cancelled;
  // The job's feed points into this object when labels are exported singly, so it must live until
  // RunPrintJob returns.
  TImageExport pictures(name, format, OptionNumber(record.Dpi), record.PerSheet != 0, job.LabelType);
  // The stock as the pictures take it: one label of it, or its sheets.
  TPrintJob picturesJob{job.Canvas, pictures.LabelType(), job.Import, job.LabelFile, job.MarkModified, job.Owner};
  picturesJob.Title = JobTitle(job);
  picturesJob.Feed = pictures.Feed();
  const TPrintOutcome outcome = RunPrintJob(picturesJob, request, hasImport, pictures.Target());
  // Other outcomes show no message here and are left to the caller.
  if (outcome == TPrintOutcome::Printed)
    MessageBox(job.Owner, QStringLiteral("Exported %1.").arg(pictures.Summary()), "Export", MB_ICONINFORMATION);
  return outcome;
}
