// Printing 100 sheets of a 3 x 8 A4 stock to PDF: 2,400 labels, each with a serial number and two
// texts. Reports the time per job and the peak memory of the process (max RSS).
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "platform/ProgramFiles.h"
#include "print/LabPrinter.h"
#include "print/PrintRenderer.h"
#include "print/PrinterTarget.h"
#include "stock/LabelTypes.h"
#include "stream/Collection.h"

#include "objects/SerialObject.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/OffscreenMain.h"
#include <sys/resource.h>

namespace {

struct TSheets {
  TSheets() {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    auto types = std::make_unique<TCollection>(10, 5);
    types->Insert(std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
    SetLabelTypes(std::move(types));
    ProgramFiles().IniFileName = Folder.filePath("TAGWRITE.INI");
    Window.resize(800, 600);
    Window.SetupWindow();
    Serial = Add(new TSerialObject(Window.Canvas.get()), 10, 10);
    for (const char* text : {"Fragile: handle with care", "Made in Leeds"}) {
      auto* obj = new TTextObject(Window.Canvas.get());
      obj->IsNew = false;
      obj->Text = text;
      Add(obj, 10, text[0] == 'F' ? 45 : 80);
    }
    Pdf = Folder.filePath("labels.pdf");
    Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer.Printer().setOutputFileName(Pdf);
    Printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  }
  template <class T>
  T* Add(T* obj, int x, int y) {
    Window.Canvas->AddObject(obj);
    Window.Canvas->DeselectAll();
    obj->MoveWindow(int16_t(x), int16_t(y), 200, 30);
    return obj;
  }
  TPrintOutcome Print(int pages, int pageCopies) {
    TPrintOptions options;
    SetOptionNumber(options.GenerateCount, pages);
    SetOptionNumber(options.CopiesPerPage, pageCopies);
    const TPrintJob job{*Window.Canvas, *Window.LabelType, TImportSettings{}, {}, nullptr};
    TPrinterTarget target(Printer.Printer());
    return TPrintRenderer(job, options, false, TPrintServices{}).Run(target);
  }

  QTemporaryDir Folder;
  QString Pdf;
  TLabWindow Window;
  TLabPrinter Printer;
  TSerialObject* Serial = nullptr;
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void PrintToPdf(benchmark::State& state, int pageCopies) {
  static TSheets sheets;
  for (auto _ : state)
    if (sheets.Print(100, pageCopies) != TPrintOutcome::Printed) state.SkipWithError("not printed");
  state.counters["labels"] = 2400;
  state.counters["pdf_kB"] = QFileInfo(sheets.Pdf).size() / 1024.0;
  state.counters["peak_MB"] = PeakMegabytes();
}

void BM_Print100PagesToPdf(benchmark::State& state) { PrintToPdf(state, 1); }
BENCHMARK(BM_Print100PagesToPdf)->Unit(benchmark::kMillisecond);

// Each sheet three times, repeated by the program (PDF cannot make copies).
void BM_Print100PagesThreeCopiesEachToPdf(benchmark::State& state) { PrintToPdf(state, 3); }
BENCHMARK(BM_Print100PagesThreeCopiesEachToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return OffscreenBenchmarkMain(argc, argv); }
