// Merging an address list into PDF until the data ends: 2,400 and 24,000 records (100 and 1,000
// sheets of a 3 x 8 A4 stock), each label with two import fields, a text and a rectangle. A job
// is what the Print command runs once the options are chosen: the file opened (its encoding
// told from its bytes), the heading skipped, a record per label, the PDF written. Reports the
// time per job and the peak memory of the process (max RSS): run each size in a process of its
// own (--benchmark_filter=/2400 or /24000) to see its own peak.
#include "import/ImportSettings.h"
#include "objects/ImportObject.h"
#include "objects/RectangleObject.h"
#include "print/DataFile.h"
#include "print/PrintRenderer.h"
#include "print/PrinterTarget.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include "bench/BenchLabel.h"
#include "bench/OffscreenMain.h"

namespace {

struct TMergeLabel : TBenchLabel {
  TMergeLabel() {
    AddField(1, 10);
    AddField(2, 40);
    AddText("Please deliver to the front desk", 10, 75);
    Add(new TRectangleObject(Window.Canvas.get()), 160, 10, 60, 40);
    Window.Canvas->Import.IgnoreFirstRecord = 1;
  }
  void AddField(int16_t number, int y) {
    auto* field = new TImportObject(Window.Canvas.get());
    field->IsNew = false;
    field->FieldNumber = number;
    Add(field, 10, y);
  }
  // An address list with a heading line, UTF-8 as spreadsheets write it today.
  QString WriteList(int records) {
    const QString name = Folder.filePath(QStringLiteral("list%1.csv").arg(records));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write("Name,Street,Town\n");
    static const char* const towns[] = {"Leeds", "Köln", "Zürich", "Århus"};
    for (int i = 1; i <= records; ++i)
      file.write(QStringLiteral("\"Zoë Müller %1\",\"%2 High Street, Flat 3\",%3\n")
                     .arg(i)
                     .arg(i % 300 + 1)
                     .arg(towns[i % 4])
                     .toUtf8());
    return name;
  }
  TPrintOutcome Merge(const QString& list) {
    TImportSettings settings = Window.Canvas->Import;
    settings.FileName = list;
    settings.IgnoreFirstRecord = 1;
    const std::unique_ptr<TDataFile> data = OpenDataFile(settings, QString());
    if (!data) return TPrintOutcome::Failed;
    TPrintRequest options;
    options.Counting = TPrintRequest::TCounting::UntilDataEnds;
    TPrintServices services;
    services.Data = data.get();
    const TPrintJob job{*Window.Canvas, *Window.LabelType, settings, QString(), {}, nullptr};
    TPrinterTarget target(Printer.Printer());
    return TPrintRenderer(job, options, true, services).Run(target);
  }
};

void BM_MergeListToPdf(benchmark::State& state) {
  static TMergeLabel label;
  const int records = int(state.range(0));
  const QString list = label.WriteList(records);
  for (auto _ : state)
    if (label.Merge(list) != TPrintOutcome::Printed) state.SkipWithError("not printed");
  state.counters["records"] = records;
  state.counters["pdf_kB"] = QFileInfo(label.Pdf).size() / 1024.0;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_MergeListToPdf)->Arg(2400)->Arg(24000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return OffscreenBenchmarkMain(argc, argv); }
