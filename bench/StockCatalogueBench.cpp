// Time to read the whole installed label template database into the stock catalogue (every
// file, equivalents resolved, every sheet converted), to search it as the user types, and to
// open the catalogue dialog the first time and later.
#include "stock/StockCatalogue.h"
#include "stock/StockDialog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QStringList Database() { return {DefaultStockFolders().first()}; }

void BM_ReadWholeDatabase(benchmark::State& state) {
  size_t entries = 0;
  for (auto _ : state) {
    TStockCatalogue catalogue(Database());
    catalogue.Refresh();
    entries = catalogue.Entries().size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["sheets"] = double(entries);
}
BENCHMARK(BM_ReadWholeDatabase)->Unit(benchmark::kMillisecond);

// A later opening of the dialog: the folders are looked at, nothing is read.
void BM_OpenAgain(benchmark::State& state) {
  TStockCatalogue catalogue(Database());
  catalogue.Refresh();
  for (auto _ : state) {
    catalogue.Refresh();
    benchmark::DoNotOptimize(catalogue.Entries().data());
  }
}
BENCHMARK(BM_OpenAgain)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state) {
  TStockCatalogue catalogue(Database());
  catalogue.Refresh();
  for (auto _ : state) benchmark::DoNotOptimize(catalogue.Find("l7163", "A4").size());
}
BENCHMARK(BM_Search)->Unit(benchmark::kMicrosecond);

// The dialog from construction until it shows its list: at first opening, with the reading.
void BM_OpenDialogFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    SetStockFolders(Database());
    TStockDialog dialog(nullptr);
    benchmark::DoNotOptimize(dialog.Create());
  }
}
BENCHMARK(BM_OpenDialogFirstTime)->Unit(benchmark::kMillisecond);

void BM_OpenDialogAgain(benchmark::State& state) {
  SetStockFolders(Database());
  StockCatalogue();
  for (auto _ : state) {
    TStockDialog dialog(nullptr);
    benchmark::DoNotOptimize(dialog.Create());
  }
}
BENCHMARK(BM_OpenDialogAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
