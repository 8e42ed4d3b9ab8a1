#pragma once
// The pages of a print job on the chosen printer: a CUPS printer through QPrinter, or, when the
// user chose a file in the printer setup, a PDF file on the printer's paper and resolution.
// The PDF is written to a temporary file that replaces the old one only when complete, so a
// failed or cancelled job leaves what was there; a FIFO or a device is written to directly
// (platform/desktop/OutputFile.h). Where the device cannot make copies of a page
// itself (PDF, some drivers), the page is recorded once and put out as often as asked.

#include "print/PrintTarget.h"

#include <QPageLayout>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class TOutputFile;
class QPainter;
class QPdfWriter;
class QPicture;
class QPrinter;

class TPrinterTarget : public TPrintTarget {
public:
  explicit TPrinterTarget(QPrinter& printer);
  ~TPrinterTarget() override;

  // The user chose a file: the job writes a PDF.
  static bool WritesPdf(const QPrinter& printer);

  QString DeviceName() const override;
  QString PortName() const override;
  bool SetCopyCount(int copies) override;
  bool SetPageLayout(const QPageLayout& layout) override;
  bool BeginDocument(const QString& title) override;
  TDC& BeginPage(int repeat) override;
  bool EndPage() override;
  bool EndDocument() override;
  void AbortDocument() override;
  QString ErrorText() const override { return Error; }

private:
  bool BeginPdf(const QString& title);
  bool BeginPrinter(const QString& title);
  QPagedPaintDevice* Device() const;
  // Before every page but the first.
  bool NextSheet();
  void PlayRecordedPage();
  void Fail(const QString& text);
  void Close();

  QPrinter& Printer;
  std::unique_ptr<TOutputFile> File;
  std::unique_ptr<QPdfWriter> Writer;
  std::unique_ptr<TDC> DocumentDC;
  std::unique_ptr<QPicture> Recording;  // the page being kept for repeating
  std::unique_ptr<QPainter> RecordingPainter;
  std::unique_ptr<TDC> RecordingDC;
  int Repeat = 1;
  int SheetsOut = 0;
  std::optional<QPageLayout> ChosenLayout;  // the user's paper, back when the job ends
  QString Error;
};
