// A label of 1,000 shapes: saved to a file, loaded into a label window, painted, zoomed, and a
// change noted for Undo and undone again.
#include "document/LabWindow.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/CircleObject.h"
#include "objects/Commands.h"
#include "objects/EllipseObject.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SquareObject.h"
#include "platform/draw/DC.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/OffscreenMain.h"

namespace {

constexpr int ShapeCount = 1000;

// The kinds take turns by index, so 1,000 shapes make 200 of each.
TLabObjWindow* MakeShape(TPasteWindow* canvas, int i) {
  switch (i % 5) {
    case 0: return new TRectangleObject(canvas);
    case 1: return new TEllipseObject(canvas);
    case 2: return new TRoundRectObject(canvas);
    case 3: return new TCircleObject(canvas);
    default: return new TSquareObject(canvas);
  }
}

// A label window on a 100 x 70 mm label holding the shapes, none selected.
struct TLabel {
  TLabel() {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    auto types = std::make_unique<TCollection>(10, 5);
    types->Insert(std::make_unique<TLabelType>("Bench 100 x 70", 2, 4, 100, 70, 10, 5, 0, 0, QString(), true));
    SetLabelTypes(std::move(types));
    Window.resize(600, 400);
    Window.SetupWindow();
    TPasteWindow& canvas = *Window.Canvas;
    for (int i = 0; i < ShapeCount; ++i) {
      TLabObjWindow* obj = MakeShape(&canvas, i);
      obj->MakeWindow();
      // Spreads the shapes over x 0 to 299 and y 0 to 199, with equal sides of 20 to 59. Shape 50
      // lands at x 350 % 300 = 50 and y 550 % 200 = 150, with sides of 20 + 10 = 30.
      obj->MoveWindow(int16_t(i * 7 % 300), int16_t(i * 11 % 200), int16_t(20 + i % 40), int16_t(20 + i % 40));
      // The cast is unchecked, so every kind MakeShape returns must derive from TRectangleObject.
      // The border follows the same i % 5 as the kind: rectangles get 1, squares 5.
      static_cast<TRectangleObject*>(obj)->BorderWidth = int16_t(1 + i % 5);
    }
    canvas.DeselectAll();
    FileName = Folder.filePath("bench.twl");
    // Leaves a file for Load even when a filter runs the load benchmark alone.
    Save();
  }
  // Status is read after Close, so the result covers the closing too.
  int16_t Save() {
    TBufStream s(FileName, stCreate, 512);
    s.Put(Window.Canvas.get());
    s.Close();
    return s.Status;
  }
  // Gives the window another canvas, so pointers to the earlier canvas or its objects must not be
  // kept across this call.
  void Load() {
    TBufStream s(FileName, stOpenRead, 512);
    Window.InstallCanvas(s.GetAs<TPasteWindow>());
    Window.Canvas->DeselectAll();
  }

  // Declared first and so destroyed last: the folder outlasts the window.
  QTemporaryDir Folder;
  QString FileName;
  TLabWindow Window;
};

// Built on the first call, which comes from a running benchmark and so after main has made the
// QApplication that widgets need. All benchmarks share this one label, and changes made by one
// carry over to the next.
TLabel& Label() {
  static TLabel label;
  return label;
}

void BM_SaveLabel(benchmark::State& state) {
  TLabel& label = Label();
  for (auto _ : state) benchmark::DoNotOptimize(label.Save());
}
BENCHMARK(BM_SaveLabel)->Unit(benchmark::kMillisecond);

void BM_LoadLabel(benchmark::State& state) {
  TLabel& label = Label();
  for (auto _ : state) label.Load();
  if (label.Window.Canvas->ChildCount() != ShapeCount) state.SkipWithError("objects lost");
}
BENCHMARK(BM_LoadLabel)->Unit(benchmark::kMillisecond);

void BM_PaintLabel(benchmark::State& state) {
  TLabel& label = Label();
  const TPasteWindow& canvas = *label.Window.Canvas;
  QImage image(canvas.Attr.W, canvas.Attr.H, QImage::Format_RGB32);
  for (auto _ : state) {
    TDC dc(&image);
    label.Window.View()->PaintCanvas(dc);
  }
}
BENCHMARK(BM_PaintLabel)->Unit(benchmark::kMillisecond);

void BM_PaintLabelAt800Percent(benchmark::State& state) {
  TLabel& label = Label();
  label.Window.SetZoom(800);
  // Sized after SetZoom, so that the image matches the view as it stands at 800 percent.
  QImage image(label.Window.View()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    TDC dc(&image);
    label.Window.View()->PaintCanvas(dc);
  }
  // The label is shared, so the zoom is put back for whichever benchmark follows.
  label.Window.SetZoom(100);
}
BENCHMARK(BM_PaintLabelAt800Percent)->Unit(benchmark::kMillisecond);

// What every command, drag and menu choice costs afterwards: the label's state noted for Undo.
void BM_NoteAChange(benchmark::State& state) {
  TLabel& label = Label();
  TLabObjWindow* obj = dynamic_cast<TLabObjWindow*>(label.Window.Canvas->ChildAt(0));
  int step = 0;
  for (auto _ : state) {
    // x runs from 0 to 49 and starts over, so consecutive passes never ask for the same position
    // and the checkpoint has a change to note.
    obj->MoveWindow(int16_t(step++ % 50), obj->Attr.Y, obj->Attr.W, obj->Attr.H);
    label.Window.Checkpoint();
  }
  state.counters["bytes per step"] = double(label.Window.UndoHistory().Current().size());
  state.counters["steps kept"] = label.Window.UndoHistory().UndoSteps();
}
BENCHMARK(BM_NoteAChange)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedo(benchmark::State& state) {
  TLabel& label = Label();
  // Moves all the shapes first, to have a change to take back. Each pass then undoes and redoes
  // it, which brings the label back to where the pass began; the time reported is for the pair.
  label.Window.Command(cmSelectAll);
  label.Window.Command(cmMoveRight);
  for (auto _ : state) {
    label.Window.Undo();
    label.Window.Redo();
  }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return OffscreenBenchmarkMain(argc, argv); }
