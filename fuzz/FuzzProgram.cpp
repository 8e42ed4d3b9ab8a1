/*
 * Starts the program with no screen or user, then lends the harnesses temporary files, label
 * windows, drawing and checks. Start-up has to come first, since windows and drawing need the Qt
 * application and the label types it loads. Files go by name into one temporary folder, so a name
 * written again replaces the earlier input. Drawing sends its content to a screen image, a paper
 * image and a recording page.
 */
#include "FuzzProgram.h"

#include "app/LabApp.h"
#include "document/LabWindow.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/Picture.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/ModalDriverHook.h"
#include "stock/LabelTypes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QTemporaryDir& DataFolder() {
  static QTemporaryDir* folder = new QTemporaryDir;  // lives as long as the process
  return *folder;
}

// Drawing a label larger than this shows only its top-left part, as a screen would.
constexpr int MaxImageSide = 1024;

}  // namespace

// The environment is set first because Qt reads it when the application is made. QApplication
// keeps references to argc and argv, hence the statics, and it is left undeleted to serve every
// later input.
void StartFuzzProgram() {
  static int argc = 1;
  static char name[] = "tagwright-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("XDG_RUNTIME_DIR", DataFolder().path().toLocal8Bit());
  qputenv("TAGWRITE_HOME", DataFolder().path().toLocal8Bit());
  // Qt's warnings about odd values are expected here, and slow the fuzzer down.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  new QApplication(argc, argv);
  // Message boxes and dialogs answer Cancel at once.
  UndrivenModalHandler = [](const QString&) {};
  InitProgram();
  UseShippedLabelTypes();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzProgram();
  return 0;
}

QString FuzzFile(const QString& name) { return DataFolder().filePath(name); }

QString WriteFuzzFile(const QString& name, const uint8_t* data, size_t size) {
  const QString path = FuzzFile(name);
  QFile f(path);
  // Without truncation a shorter input would keep the tail of a longer one. The file closes on
  // return, so its bytes are there when the caller opens the path.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) FuzzCheck(false, "the data folder takes the input");
  f.write(reinterpret_cast<const char*>(data), qint64(size));
  return path;
}

// A file that cannot be opened reads as empty, so two missing files compare equal; the harnesses
// check that both saves succeeded before they compare.
QByteArray ReadFuzzFile(const QString& name) {
  QFile f(FuzzFile(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void UseShippedLabelTypes() {
  const QString shipped = FuzzFile("shipped.ldf");
  if (!QFile::exists(shipped)) QFile::copy(":/TAGWRITE.LDF", shipped);
  LoadLabelTypes(shipped);
  CurrentLabelType = nullptr;
}

std::unique_ptr<TLabWindow> NewLabelWindow() {
  auto window = std::make_unique<TLabWindow>();
  window->resize(640, 480);
  window->SetupWindow();
  return window;
}

namespace {

// Draws onto a screen image of the given size, then onto a piece of paper at 254 dpi, where a pixel
// is 0.1 mm, and onto a recording page at 300 dpi, both in MM_LOMETRIC.
void OnScreenAndPaper(QSize screenSize, const std::function<void(TDC&)>& onScreen,
                      const std::function<void(TDC&)>& onPaper) {
  QImage screen(screenSize, QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    TDC dc(&screen);
    onScreen(dc);
  }
  // 1200 pixels at 10000 a metre make a sheet 120 mm square, where one MM_LOMETRIC unit is one
  // pixel; on the 300 dpi page a unit is about 1.18 pixels.
  QImage sheet(1200, 1200, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(10000);
  sheet.setDotsPerMeterY(10000);
  sheet.fill(Qt::white);
  TRecordingDC paper(&sheet);
  TRecordingDC recording(300);
  for (TDC* page : {static_cast<TDC*>(&paper), static_cast<TDC*>(&recording)}) {
    page->SetMapMode(MM_LOMETRIC);
    onPaper(*page);
  }
}

}  // namespace

void DrawLabel(TLabWindow& window) {
  if (!window.Canvas || !window.View()) return;
  const TPasteWindow& canvas = *window.Canvas;
  // A width of 0 becomes 1, as an image needs at least one pixel, and 5000 becomes 1024.
  const QSize screen(std::clamp<int>(canvas.Attr.W, 1, MaxImageSide), std::clamp<int>(canvas.Attr.H, 1, MaxImageSide));
  OnScreenAndPaper(
      screen, [&](TDC& dc) { window.View()->PaintCanvas(dc); },
      [&](TDC& page) {
        for (const auto& child : canvas.Children())
          if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) {
            // Each object is prepared before it prints and gets a fresh context, so nothing kept
            // there passes to the next object.
            obj->PreparePrint(100, 100);
            TPrintContext context;
            obj->Print(page, context);
          }
      });
}

void DrawPicture(const TPicture& picture) {
  OnScreenAndPaper(
      QSize(320, 240),
      [&](TDC& dc) {
        picture.Paint(dc, TRect{10, 10, 310, 230});
      },
      [&](TDC& page) {
        picture.Print(page, TRect{100, 100, 900, 700});
      });
}

QByteArray InputBytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void DeliverPosted() { QCoreApplication::processEvents(); }

void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
