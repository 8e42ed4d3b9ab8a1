// Load and save time of a definition file of 2,000 label types.
#include "document/StreamTypes.h"
#include "stock/LabelTypes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Installs a list of 2,000 label types, named "Stock 0" to "Stock 1999", and saves it. The list
// stays installed after the return, and the file lasts only as long as the caller's dir, which
// removes its folder when it is destroyed.
QString MakeFile(const QTemporaryDir& dir) {
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  auto types = std::make_unique<TCollection>(30, 10);
  for (int i = 0; i < 2000; ++i)
    types->Insert(std::make_unique<TLabelType>(QString("Stock %1, 63.5 x 38.1 mm").arg(i), 3, 7, 63.5, 38.1, 15.15,
                                               7.25, 2.5, 0, "21 labels per A4 sheet", true));
  SetLabelTypes(std::move(types));
  const QString file = dir.filePath("TAGWRITE.LDF");
  SaveLabelTypes(file);
  return file;
}

void BM_LoadDefinitions2000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = MakeFile(dir);
  for (auto _ : state) {
    // Every pass loads the same file again; the count goes to DoNotOptimize so that the result
    // stays in use.
    LoadLabelTypes(file);
    benchmark::DoNotOptimize(LabelTypes().Count());
  }
}
BENCHMARK(BM_LoadDefinitions2000)->Unit(benchmark::kMillisecond);

void BM_SaveDefinitions2000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = MakeFile(dir);
  // Saves the list that MakeFile left installed, over the same file each time.
  for (auto _ : state) benchmark::DoNotOptimize(SaveLabelTypes(file));
}
BENCHMARK(BM_SaveDefinitions2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
