#pragma once
// Reads every record of an import source, fields 1 to fields of each, as the benchmarks of the
// readers do, and sets the benchmark's counters: PeakHeapKB is the most heap the read held above
// what was in use before it, PeakRssMB the process's peak resident size during the read (from a
// reset of the peak where the system lets us), FileKB the file's size.

#include "import/ImportFile.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>

inline size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

inline double PeakRssMB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return -1;
}

inline void ResetPeakRss() {
  QFile clear("/proc/self/clear_refs");
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// sample, when given, is called after each record.
template <class Sample>
int64_t ReadAll(const TImportSource& source, int fields, Sample sample) {
  auto file = TImportFile::Open(source);
  if (!file) return -1;
  int64_t records = 0;
  QString text;
  while (file->NextRecord()) {
    for (int f = 1; f <= fields; ++f) file->GetField(f, text);
    benchmark::DoNotOptimize(text);
    ++records;
    sample();
  }
  return records;
}

inline void MeasureRead(benchmark::State& state, const TImportSource& source, int64_t records, int fields) {
  for (auto _ : state)
    if (ReadAll(source, fields, [] {}) != records) state.SkipWithError("wrong record count");
  ResetPeakRss();
  const size_t before = HeapInUse();
  size_t peak = before;
  ReadAll(source, fields, [&] { peak = std::max(peak, HeapInUse()); });
  state.counters["PeakHeapKB"] = double(peak - before) / 1024;
  state.counters["PeakRssMB"] = PeakRssMB();
  state.counters["FileKB"] = double(QFile(source.FileName).size()) / 1024;
  state.SetItemsProcessed(state.iterations() * records);
  state.SetBytesProcessed(state.iterations() * QFile(source.FileName).size());
}
