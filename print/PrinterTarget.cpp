/*
 * Puts a job's pages on a QPrinter, or through a QPdfWriter into a file when the printer's output
 * format is PDF. The order is BeginDocument, then BeginPage and EndPage for each page, then
 * EndDocument or AbortDocument. A page put out once is drawn straight on the document's context; a
 * repeated one is recorded as a picture and played back for each copy. Failures on the way collect
 * in Error, which EndPage and EndDocument turn into their result, and Close releases everything at
 * the end.
 */
#include "print/PrinterTarget.h"

#include "platform/desktop/OutputFile.h"
#include "platform/draw/DC.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>

TPrinterTarget::TPrinterTarget(QPrinter& printer) : Printer(printer) {}

TPrinterTarget::~TPrinterTarget() {
  // DocumentDC is set only while a document is open, so one that was never ended is abandoned
  // here.
  if (DocumentDC) AbortDocument();
}

bool TPrinterTarget::WritesPdf(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

QString TPrinterTarget::DeviceName() const {
  return WritesPdf(Printer) ? QStringLiteral("PDF") : Printer.printerName();
}

QString TPrinterTarget::PortName() const {
  return WritesPdf(Printer) ? Printer.outputFileName() : QStringLiteral("CUPS");
}

bool TPrinterTarget::SetCopyCount(int copies) {
  Printer.setCopyCount(copies);
  // Copies of each page, not of the whole document.
  Printer.setCollateCopies(false);
  // A single copy needs no help from the device. For 3 copies to a PDF this is false, and the
  // caller is to pass 3 as the repeat of BeginPage.
  return copies <= 1 || (!WritesPdf(Printer) && Printer.supportsMultipleCopies());
}

// Between pages the PDF writer or the printer takes it for the next page. A printer keeps the
// margins its driver needs; its printing offset says where they are.
bool TPrinterTarget::SetPageLayout(const QPageLayout& layout) {
  // Saved at the first change only: a later call would save a job's layout in place of the one
  // Close has to put back.
  if (!ChosenLayout) ChosenLayout = Printer.pageLayout();
  if (Writer) return Writer->setPageLayout(layout);
  // Both settings are tried even if the size is refused; the result is true only when both were
  // taken.
  const bool sized = Printer.setPageSize(layout.pageSize());
  return Printer.setPageOrientation(layout.orientation()) && sized;
}

bool TPrinterTarget::BeginDocument(const QString& title) {
  Error.clear();
  SheetsOut = 0;
  if (WritesPdf(Printer)) return BeginPdf(title);
  return BeginPrinter(title);
}

bool TPrinterTarget::BeginPdf(const QString& title) {
  const QString name = Printer.outputFileName();
  if (name.isEmpty()) {
    Error = QCoreApplication::translate(
        "Message", "No printer is set up. Choose a printer, or a PDF file to print to, in File, Printer Setup.");
    return false;
  }
  // The PDF writer does not look at what its writes return; the file notes a write cut short.
  File = std::make_unique<TOutputFile>(name);
  if (!File->open(QIODevice::WriteOnly)) {
    Fail(QCoreApplication::translate("Message", "Cannot write the PDF file %1: %2.").arg(name, File->errorString()));
    return false;
  }
  Writer = std::make_unique<QPdfWriter>(File.get());
  // A PDF page can be drawn to its edges: the printable area is the whole sheet.
  QPageLayout layout = Printer.pageLayout();
  // The minimum has to go first, because margins below the layout's minimum are refused.
  layout.setMinimumMargins(QMarginsF());
  layout.setMargins(QMarginsF());
  Writer->setPageLayout(layout);
  // The writer takes the printer's resolution, so a length in device pixels means the same on
  // both.
  Writer->setResolution(Printer.resolution());
  Writer->setTitle(title);
  Writer->setCreator(QStringLiteral("Tagwright"));
  DocumentDC = std::make_unique<TDC>(Writer.get());
  if (DocumentDC->IsValid()) return true;
  Fail(QCoreApplication::translate("Message", "Cannot write the PDF file %1.").arg(name));
  return false;
}

bool TPrinterTarget::BeginPrinter(const QString& title) {
  Printer.setDocName(title);
  DocumentDC = std::make_unique<TDC>(&Printer);
  if (DocumentDC->IsValid()) return true;
  Fail(QCoreApplication::translate(
           "Message",
           "The printer %1 cannot be used. Check that it is switched on and connected, or choose another "
           "in File, Printer Setup.")
           .arg(Printer.printerName()));
  return false;
}

QPagedPaintDevice* TPrinterTarget::Device() const {
  if (Writer) return Writer.get();
  return &Printer;
}

// Needs a document that began successfully. A refused sheet cannot be reported from here, so it is
// noted in Error and EndPage returns false.
TDC& TPrinterTarget::BeginPage(int repeat) {
  Repeat = std::max(1, repeat);
  if (Repeat == 1) {
    if (!NextSheet())
      Fail(QCoreApplication::translate("Message", "The printer %1 did not accept a new page.").arg(DeviceName()));
    return *DocumentDC;
  }
  Recording = std::make_unique<QPicture>();
  RecordingPainter = std::make_unique<QPainter>(Recording.get());
  RecordingDC = std::make_unique<TDC>(RecordingPainter.get(), Device());
  return *RecordingDC;
}

bool TPrinterTarget::NextSheet() {
  // The painter already starts on the first sheet, so newPage is called only from the second on:
  // two pages of 3 copies take six sheets and five calls.
  const bool ok = SheetsOut == 0 || Device()->newPage();
  ++SheetsOut;
  return ok;
}

bool TPrinterTarget::EndPage() {
  if (Repeat > 1) {
    // The context works through the recording painter, so it goes first; the painter must then end
    // before the picture is complete and can be played.
    RecordingDC.reset();
    RecordingPainter->end();
    for (int copy = 0; copy < Repeat && Error.isEmpty(); ++copy) {
      if (!NextSheet())
        Fail(QCoreApplication::translate("Message", "The printer %1 did not accept a new page.").arg(DeviceName()));
      else
        PlayRecordedPage();
    }
    RecordingPainter.reset();
    Recording.reset();
  }
  return Error.isEmpty();
}

// A picture plays back at the size it has on a screen; the page was recorded in the device's
// own pixels, so it is scaled back by the ratio of the resolutions.
void TPrinterTarget::PlayRecordedPage() {
  QPainter* painter = DocumentDC->Painter();
  painter->save();
  // Playback starts from plain device coordinates without clipping, whatever state the document's
  // painter was left in; save and restore put that state back.
  painter->setWorldTransform(QTransform());
  painter->setClipping(false);
  // With a picture at 96 dpi and a device at 1200, drawPicture enlarges 12.5 times and this scale
  // is 0.08, so the product is 1.
  painter->scale(double(Recording->logicalDpiX()) / Device()->logicalDpiX(),
                 double(Recording->logicalDpiY()) / Device()->logicalDpiY());
  painter->drawPicture(0, 0, *Recording);
  painter->restore();
}

bool TPrinterTarget::EndDocument() {
  // The context paints on the writer and the writer writes to File, so both must be finished
  // before the file is committed. After an earlier error there is no commit, and Close cancels the
  // file if it is still open.
  DocumentDC.reset();
  Writer.reset();
  if (File && Error.isEmpty() && !File->Commit())
    Fail(QCoreApplication::translate("Message", "Cannot write the PDF file %1: %2.")
             .arg(Printer.outputFileName(), File->errorString()));
  if (!File && Printer.printerState() == QPrinter::Error)
    Fail(QCoreApplication::translate("Message", "The printer %1 reported an error; the labels may not have printed.")
             .arg(DeviceName()));
  Close();
  return Error.isEmpty();
}

void TPrinterTarget::AbortDocument() {
  if (!File) Printer.abort();
  Close();
}

void TPrinterTarget::Fail(const QString& text) {
  // The first reason is kept; later failures often only follow from it.
  if (Error.isEmpty()) Error = text;
}

void TPrinterTarget::Close() {
  // Each object goes before the one it draws on: context, painter, picture, then document context,
  // writer and file. Error is left alone, since EndDocument and ErrorText still read it
  // afterwards.
  RecordingDC.reset();
  RecordingPainter.reset();
  Recording.reset();
  DocumentDC.reset();
  Writer.reset();
  if (File && File->isOpen()) File->Cancel();
  File.reset();
  // Gives the printer back the layout it had before the job changed it, after an abandoned
  // document too.
  if (ChosenLayout) Printer.setPageLayout(*ChosenLayout);
  ChosenLayout.reset();
}
