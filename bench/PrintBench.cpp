// Printing 100 sheets of a 3 x 8 A4 stock to PDF: 2,400 labels, each with a serial number and two
// texts. Reports the time per job and the peak memory of the process (max RSS).
#include "objects/SerialObject.h"
#include "print/PrintRenderer.h"
#include "print/PrinterTarget.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

#include "bench/BenchLabel.h"
#include "bench/OffscreenMain.h"

namespace {

struct TSheets : TBenchLabel {
  TSheets() {
    Add(new TSerialObject(Window.Canvas.get()), 10, 10);
    AddText("Fragile: handle with care", 10, 45);
    AddText("Made in Leeds", 10, 80);
  }
  TPrintOutcome Print(int pages, int pageCopies) {
    TPrintRequest options;
    options.Count = pages;
    options.CopiesPerPage = pageCopies;
    const TPrintJob job{*Window.Canvas, *Window.LabelType, TImportSettings{}, QString(), {}, nullptr};
    TPrinterTarget target(Printer.Printer());
    return TPrintRenderer(job, options, false, TPrintServices{}).Run(target);
  }
};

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
