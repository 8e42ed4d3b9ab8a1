#include "app/BatchPrint.h"

#include "app/BatchInput.h"
#include "app/BatchProgress.h"
#include "app/Dump.h"
#include "app/LabApp.h"
#include "app/PrintArguments.h"
#include "document/LabelDocument.h"
#include "document/PasteWindow.h"
#include "import/ImportFile.h"
#include "objects/LabelErrors.h"
#include "platform/desktop/FileLock.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/MessageBox.h"
#include "print/CanvasObjects.h"
#include "print/DataFile.h"
#include "print/DriverOptions.h"
#include "print/ImageExport.h"
#include "print/PagePlan.h"
#include "print/PrintRenderer.h"
#include "print/PrinterTarget.h"
#include "print/StockPage.h"
#include "stock/LabelType.h"
#include "stock/LabelTypes.h"
#include "stock/StockSettings.h"
#include "stream/Stream.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <optional>

namespace {

constexpr int ExitPrinted = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;

void Say(const QString& text) { std::fprintf(stderr, "tagwright: %s\n", qPrintable(text)); }

QString Counted(int count, const char* one, const char* several) {
  return QCoreApplication::translate("CommandLine", count == 1 ? one : several).arg(count);
}

class TBatchPrint {
public:
  explicit TBatchPrint(const TPrintArguments& args) : Args(args) {}

  int Run() {
    if (!LockLabel() || !LoadLabel() || !PrepareInput() || !SetUpPrinter() || !OpenImport()) return Fail();
    return Print();
  }

private:
  // A run that saves the label holds it from reading to saving: a second such run on the same
  // label waits for the first, then continues its serial numbers.
  bool LockLabel() {
    if (!Args.Save) return true;
    Lock = std::make_unique<TFileLock>(Args.LabelFile);
    QString why;
    const auto waiting = [this] {
      Say(QCoreApplication::translate("CommandLine", "waiting for another print of %1 to finish").arg(Args.LabelFile));
    };
    return Lock->Lock(waiting, &why) ||
           Problem(QCoreApplication::translate("CommandLine", "cannot lock the label file %1 for --save: %2")
                       .arg(Args.LabelFile, why));
  }

  // The label on a document of its own: no window, and its objects find their files beside it.
  bool LoadLabel() {
    InitProgram();
    LoadLabelTypes(ProgramFiles().DefFileName);
    if (QFile file(Args.LabelFile); !file.open(QIODevice::ReadOnly))
      return Problem(QCoreApplication::translate("CommandLine", "cannot read the label file %1: %2")
                         .arg(Args.LabelFile, file.errorString()));
    int16_t status = stOk;
    switch (Document.Load(Args.LabelFile, &status)) {
      case TLoadResult::Unreadable:
        return Problem(QCoreApplication::translate("CommandLine", "cannot read the label file %1: %2")
                           .arg(Args.LabelFile, StreamStatusText(status, 0)));
      case TLoadResult::TypeMissing:
        if (const QString why = LabelTypeProblem(Document.MissingType()); !why.isEmpty())
          return Problem(QCoreApplication::translate("CommandLine", "the label type \"%1\" of %2 cannot be used: %3")
                             .arg(Document.MissingType(), Args.LabelFile, why));
        return Problem(
            QCoreApplication::translate("CommandLine", "the label type \"%1\" of %2 is not in the definition file %3")
                .arg(Document.MissingType(), Args.LabelFile, ProgramFiles().DefFileName));
      case TLoadResult::Loaded: break;
    }
    Type = Document.LabelType;
    return ObjectsSetUp();
  }

  // A picture or linked document that is not there would print a label without it.
  bool ObjectsSetUp() {
    for (const TSetupFailure& failure : Document.SetupFailures())
      Problem(QCoreApplication::translate("CommandLine", "the label %1: the %2 cannot read its file %3")
                  .arg(Args.LabelFile,
                       failure.Object.isEmpty() ? QCoreApplication::translate("CommandLine", "object") : failure.Object,
                       failure.File));
    return Document.SetupFailures().empty();
  }

  TPasteWindow& Label() const { return *Document.Canvas; }

  bool PrepareInput() {
    QString error;
    if (!Input.Load(Args.CommonValues, Args.ValuesFile, error)) return Problem(error);
    error = Input.Check(Label());
    return error.isEmpty() || Problem(error);
  }

  bool SetUpPrinter() {
    if (TImageTarget::FormatOf(Args.Output, ImageFormat)) return (Exporting = true);
    if (!Args.Output.isEmpty()) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(QFileInfo(Args.Output).absoluteFilePath());
    } else if (!Args.PrinterName.isEmpty()) {
      if (QPrinterInfo::printerInfo(Args.PrinterName).isNull())
        return Problem(
            QCoreApplication::translate("CommandLine", "there is no printer named %1 (lpstat -p lists the printers)")
                .arg(Args.PrinterName));
      Printer.setPrinterName(Args.PrinterName);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
      return Problem(QCoreApplication::translate(
          "CommandLine", "no default printer is set up: give --output FILE.pdf or --printer NAME"));
    }
    const TPagePlan plan = PlanPages(*Type, StockFeedOf(Type->Name));
    // A roll's skipped positions are blank labels at its start, as many as asked.
    if (const QString skip = TSheetLayout(*Type).SkipProblem(Args.Options.Skip); !skip.isEmpty() && !plan.Roll)
      return Problem(QCoreApplication::translate("CommandLine", "--skip %1: %2").arg(Args.Options.Skip).arg(skip));
    ApplyStockPaper(Printer, Args.Paper ? *Args.Paper : PaperOf(*Type));
    if (!ChooseCalibration()) return false;
    if (Args.Output.isEmpty()) {
      // What the printer setup kept for it, then what the command line adds.
      RestoreDriverOptions(Printer);
      SetDriverOptions(Printer, Args.PrinterOptions);
    }
    // A roll's page is the label's: the printer's paper does not matter, what it has loaded does.
    if (plan.Roll) {
      const QString loaded =
          Args.Output.isEmpty() ? LoadedMediaMismatch(Printer.printerName(), plan.FedMm, plan.Tape == TTapeLength::Auto)
                                : QString();
      if (!loaded.isEmpty()) Say(QCoreApplication::translate("CommandLine", "warning: %1").arg(loaded));
      return true;
    }
    const QString overrun = TSheetLayout(*Type).OverrunText(
        Printer.pageLayout().fullRect(QPageLayout::Millimeter).size(), Printer.pageLayout().pageSize().name());
    if (!overrun.isEmpty()) Say(QCoreApplication::translate("CommandLine", "warning: %1").arg(overrun));
    return true;
  }

  // The printer's own calibration, none for a PDF, or what the command line says.
  bool ChooseCalibration() {
    if (Args.NoCalibration) return true;
    if (Args.Calibration.isEmpty()) {
      Calibration = CalibrationFor(Printer);
      return true;
    }
    if (QFileInfo(Args.Calibration).isFile()) {
      TPrinterCalibration read;
      QString problem;
      if (!ReadCalibrationFile(Args.Calibration, read, problem)) return Problem(problem);
      Calibration = read;
      return true;
    }
    Calibration = StoredCalibration(Args.Calibration);
    return Calibration || Problem(QCoreApplication::translate("CommandLine",
                                                              "--calibration: %1 is neither a file nor a printer with "
                                                              "a calibration (Labels, Calibrate Printer keeps one)")
                                      .arg(Args.Calibration));
  }

  bool OpenImport() {
    HasImport = HasImportField(Label());
    Settings = Label().Import;
    if (!HasImport) {
      if (!Args.DataFile.isEmpty())
        return Problem(QCoreApplication::translate("CommandLine", "--data: the label has no import fields"));
      if (Args.Options.UntilDataEnds())
        return Problem(QCoreApplication::translate("CommandLine", "--until-data-ends: the label has no import fields"));
      return true;
    }
    // A file named on the command line is the user's own, relative to where they are; - is standard
    // input, which is delimited text whatever the label's kind: a table cannot be read as a stream.
    if (!Args.DataFile.isEmpty()) Settings.FileName = DataFileName(Args.DataFile);
    if (Args.DataFile == "-") Settings.Ascii = 1, Settings.Dbase = 0;
    if (Settings.FileName.isEmpty())
      return Problem(
          QCoreApplication::translate("CommandLine", "the label names no import file: give one with --data FILE"));
    TDataFileError error;
    Data = OpenDataFile(Settings, Args.LabelFile, &error);
    if (Data) return true;
    if (!error.Located && !Args.DataFile.isEmpty())
      return Problem(QCoreApplication::translate("CommandLine", "Cannot locate import file ") + Args.DataFile);
    if (!error.Located) return Problem(error.Text);
    // Spreadsheets, databases and refused streams say what went wrong themselves.
    if (!error.Text.isEmpty() && error.Text != TImportFile::CannotOpenText()) return Problem(error.Text);
    return Problem(QCoreApplication::translate("CommandLine", "cannot open the import file %1 as %2")
                       .arg(error.Path, Settings.Ascii
                                            ? QCoreApplication::translate("CommandLine", "a delimited text file")
                                            : QCoreApplication::translate("CommandLine", "a dBASE table")));
  }

  int Print() {
    const TPrintRequest& o = Args.Options;
    const int pages = ExpectedPages(TSheetLayout(*Type).Positions(), o.Skip, o.CountsLabels(), o.CountsPages(), o.Count,
                                    o.CopiesPerLabel);
    // Known too long before a page is made; a job that runs on with its data fails at the last page.
    if (pages > MaxPrintPages) {
      Problem(TPrintRenderer::TooManyPagesText());
      return Fail();
    }
    TBatchProgress progress(pages, StandardErrorIsTerminal());
    TPrintServices services;
    services.Data = Data.get();
    services.Input = Input.Dialogs(progress);
    services.Progress = &progress;
    // Whether a field changed is not asked: with --save the label is written as the run left it.
    TImageExport exported(Args.Output, ImageFormat, Args.Dpi, Args.ImagePerSheet, *Type);
    TPrintJob job{Label(), Exporting ? exported.LabelType() : *Type, Settings, Args.LabelFile, {}, nullptr};
    if (Exporting) job.Feed = exported.Feed();
    if (!Exporting) job.Calibration = Calibration;
    TPrinterTarget printer(Printer);
    TPrintTarget& target = Exporting ? exported.Target() : static_cast<TPrintTarget&>(printer);
    TPrintRenderer renderer(job, o, HasImport, services);
    switch (renderer.Run(target)) {
      case TPrintOutcome::Printed: break;
      case TPrintOutcome::NothingPrinted:
        Say(QCoreApplication::translate("CommandLine", "no label was printed"));
        return ExitPrinted;
      case TPrintOutcome::Aborted:
        Problem(Input.RunOut().isEmpty() ? QCoreApplication::translate("CommandLine", "the job was stopped")
                                         : Input.RunOut());
        return Fail();
      default: Problem(renderer.ErrorText()); return Fail();
    }
    Say(QCoreApplication::translate("CommandLine", "printed %1 on %2 to %3")
            .arg(Counted(renderer.LabelsDrawn(), QT_TRANSLATE_NOOP("CommandLine", "%1 label"),
                         QT_TRANSLATE_NOOP("CommandLine", "%1 labels")),
                 Counted(renderer.PagesDrawn(), QT_TRANSLATE_NOOP("CommandLine", "%1 page"),
                         QT_TRANSLATE_NOOP("CommandLine", "%1 pages")),
                 Exporting               ? exported.Summary()
                 : Args.Output.isEmpty() ? Printer.printerName()
                                         : Printer.outputFileName()));
    if (renderer.LabelsWithErrors() > 0) Say(LabelErrorsMessage(renderer.LabelsWithErrors()));
    // A field ended the job early (a serial number at its last): what printed is kept, and
    // saved when asked, so that no number is printed twice.
    const bool stoppedEarly = renderer.StoppedEarly();
    const int saved = Args.Save ? SaveLabel() : ExitPrinted;
    if (!stoppedEarly) return saved;
    Say(QCoreApplication::translate("CommandLine", "the job stopped before every label was printed"));
    return ExitBadInput;
  }

  // The serial numbers continue where this run ended; the file is replaced only when complete.
  int SaveLabel() {
    const int16_t status = Document.Save(Args.LabelFile);
    if (status == stOk) return ExitPrinted;
    Say(QCoreApplication::translate("CommandLine",
                                    "the labels printed, but the label file %1 could not be saved (stream status %2): "
                                    "its serial numbers were not advanced")
            .arg(Args.LabelFile)
            .arg(status));
    return ExitBadInput;
  }

  bool Problem(const QString& text) {
    if (Error.isEmpty()) Error = text;
    return false;
  }
  int Fail() const {
    Say(Error);
    return ExitBadInput;
  }

  const TPrintArguments& Args;
  TLabelDocument Document;
  TLabelType* Type = nullptr;
  TBatchInput Input;
  QPrinter Printer{QPrinter::HighResolution};
  bool Exporting = false;  // pictures, not a printer or a PDF
  TImageFormat ImageFormat = TImageFormat::Png;
  std::unique_ptr<TDataFile> Data;  // opened and closed by this job
  bool HasImport = false;
  TImportSettings Settings;
  std::optional<TPrinterCalibration> Calibration;
  QString Error;
  std::unique_ptr<TFileLock> Lock;
};

// Message boxes asked while the job runs (a serial number at its end) go to standard error.
class TBatchMessages {
public:
  TBatchMessages() { SetMessageBoxBatchMode(true); }
  ~TBatchMessages() { SetMessageBoxBatchMode(false); }
  TBatchMessages(const TBatchMessages&) = delete;
  TBatchMessages& operator=(const TBatchMessages&) = delete;
};

}  // namespace

int ExpectedPages(int positions, int skip, bool countLabels, bool countPages, int count, int copiesPerLabel) {
  if (countPages) return count;
  if (!countLabels || positions <= 0) return 0;
  const int needed = count * copiesPerLabel;
  const int first = std::max(0, positions - skip);
  if (needed <= first) return 1;
  return 1 + (needed - first + positions - 1) / positions;
}

int PrintFromCommandLine(const QStringList& args) {
  const TParsedArguments parsed = ParsePrintArguments(args);
  if (parsed.Problem == TArgumentsProblem::Usage) {
    Say(parsed.Message);
    std::fputs(qPrintable(QCoreApplication::translate("CommandLine", "try: tagwright --print --help\n")), stderr);
    return ExitUsage;
  }
  if (parsed.Problem == TArgumentsProblem::BadValue) {
    Say(parsed.Message);
    return ExitBadInput;
  }
  if (parsed.Arguments.Help) {
    std::fputs(qPrintable(PrintUsage()), stdout);
    return ExitPrinted;
  }
  if (parsed.Arguments.Version) {
    std::printf("tagwright %s\n", TW_VERSION);
    return ExitPrinted;
  }
  TBatchMessages messages;
  return TBatchPrint(parsed.Arguments).Run();
}
