// Files nested 100, 2,300 and 26,000 records deep through windows, through collections and through
// the clipboard: how long opening, pasting, starting up and --dump take to give up on them; and
// what --dump uses (output bytes, peak memory of the process) on files nested to the limit and on
// a large sound label, against the size of the file.
#include "app/LabApp.h"
#include "app/LabFrame.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/TextObject.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ModalDriverHook.h"
#include "stock/LabelTypes.h"
#include "stream/GlobalStream.h"
#include "stream/Stream.h"
#include "tests/support/NestedRecords.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString Written(const QString& name, const QByteArray& bytes) {
  const QString path = Folder().filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

void BM_OpenNestedLabel(benchmark::State& state) {
  const QString file = Written("nested.twl", NestedLabel(int(state.range(0))));
  for (auto _ : state) {
    TLabWindow window;
    window.SetupWindow();
    if (window.LoadFromFile(file)) state.SkipWithError("a file past the limit opened");
  }
}
BENCHMARK(BM_OpenNestedLabel)->Arg(100)->Arg(2300)->Arg(26000)->Unit(benchmark::kMillisecond);

void BM_PasteNestedObject(benchmark::State& state) {
  const QByteArray record = NestedObject(int(state.range(0)));
  TLabWindow window;
  window.SetupWindow();
  for (auto _ : state) {
    OpenClipboard();
    EmptyClipboard();
    SetClipboardData(LabelClipboardFormat(), record);
    CloseClipboard();
    window.Canvas->Paste(false);
  }
  if (window.Canvas->ChildCount() != 0) state.SkipWithError("an object past the limit was pasted");
}
BENCHMARK(BM_PasteNestedObject)->Arg(100)->Arg(2300)->Arg(26000)->Unit(benchmark::kMillisecond);

// The main window as the program starts it, with the nested definition file in its data folder.
void BM_StartUpWithNestedDefinitions(benchmark::State& state) {
  const QByteArray bytes = NestedCollections(int(state.range(0)));
  for (auto _ : state) {
    QFile f(ProgramFiles().DefFileName);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    f.close();
    auto frame = TLabApp().InitInstance(QString());
    if (LabelTypeCount() != 0) state.SkipWithError("label types from a file past the limit");
  }
}
BENCHMARK(BM_StartUpWithNestedDefinitions)->Arg(100)->Arg(2300)->Arg(26000)->Unit(benchmark::kMillisecond);

struct TDumpRun {
  int Status = -1;
  qint64 OutputBytes = 0;
  long PeakKb = 0;
};

// tagwright --dump file, its output to a file, under GNU time: the exit status, the output's size
// and the peak memory. A child's own rusage would start from this process's peak (the spawn
// shares its memory until the program starts), so the small time program measures instead.
TDumpRun RunDump(const QString& file) {
  const QByteArray timer = "/usr/bin/time";
  const QByteArray program = TW_BINARY_DIR "/tagwright";
  const QByteArray input = QFile::encodeName(file);
  const QByteArray output = QFile::encodeName(Folder().filePath("dump.json"));
  const QByteArray peak = QFile::encodeName(Folder().filePath("peak.txt"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<QByteArray> args = {timer, "-f", "%M", "-o", peak, program, "--dump", input};
  std::vector<char*> argv;
  for (QByteArray& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  TDumpRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.OutputBytes = QFile(QString::fromLocal8Bit(output)).size();
    QFile peakFile(QString::fromLocal8Bit(peak));
    if (peakFile.open(QIODevice::ReadOnly)) run.PeakKb = peakFile.readAll().trimmed().split('\n').last().toLong();
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void Dump(benchmark::State& state, const QByteArray& bytes, int expectedStatus) {
  const QString file = Written("dump-input", bytes);
  TDumpRun run;
  for (auto _ : state) run = RunDump(file);
  if (run.Status != expectedStatus) state.SkipWithError("unexpected exit status");
  state.counters["file_bytes"] = double(bytes.size());
  state.counters["output_bytes"] = double(run.OutputBytes);
  state.counters["peak_kb"] = double(run.PeakKb);
}

void BM_DumpNestedLabel(benchmark::State& state) {
  const int depth = int(state.range(0));
  Dump(state, NestedLabel(depth), depth <= MaxRecordDepth ? 0 : 1);
}
BENCHMARK(BM_DumpNestedLabel)->Arg(MaxRecordDepth)->Arg(100)->Arg(2300)->Arg(26000)->Unit(benchmark::kMillisecond);

void BM_DumpNestedCollections(benchmark::State& state) {
  // Collections within collections hold no label type: even within the limit no definition file.
  Dump(state, NestedCollections(int(state.range(0))), 1);
}
BENCHMARK(BM_DumpNestedCollections)
    ->Arg(MaxRecordDepth)
    ->Arg(100)
    ->Arg(2300)
    ->Arg(26000)
    ->Unit(benchmark::kMillisecond);

void BM_DumpNestedObject(benchmark::State& state) {
  const int depth = int(state.range(0));
  Dump(state, NestedObject(depth), depth <= MaxRecordDepth ? 0 : 1);
}
BENCHMARK(BM_DumpNestedObject)->Arg(MaxRecordDepth)->Arg(100)->Arg(2300)->Arg(26000)->Unit(benchmark::kMillisecond);

// A sound label of many text objects: what the figures of the nested files compare with.
void BM_DumpLargeLabel(benchmark::State& state) {
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "Large";
  for (int i = 0; i < state.range(0); ++i) (new TTextObject(&canvas))->Text = QString("Line %1").arg(i);
  TGlobalStream s(1024, GHND, true);
  s.Put(&canvas);
  s.Truncate();
  Dump(state, s.Block(), 0);
}
BENCHMARK(BM_DumpLargeLabel)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TAGWRITE_HOME", Folder().path().toLocal8Bit());
  QApplication app(argc, argv);
  // The messages the nested files give are answered at once.
  UndrivenModalHandler = [](const QString&) {};
  InitProgram();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
