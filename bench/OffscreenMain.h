#pragma once
// The main of a benchmark program that needs Qt's widgets: offscreen, no display wanted.

#include <QApplication>
#include <benchmark/benchmark.h>

inline int OffscreenBenchmarkMain(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
