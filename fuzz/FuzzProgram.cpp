#include "FuzzProgram.h"

#include "app/LabApp.h"
#include "document/LabWindow.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/ModalDriverHook.h"
#include "platform/ProgramFiles.h"
#include "platform/RecordingDC.h"
#include "stock/LabelTypes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir& DataFolder() {
  static QTemporaryDir* folder = new QTemporaryDir;  // lives as long as the process
  return *folder;
}

// Drawing a label larger than this shows only its top-left part, as a screen would.
constexpr int MaxImageSide = 1024;

}  // namespace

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
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) FuzzCheck(false, "the data folder takes the input");
  f.write(reinterpret_cast<const char*>(data), qint64(size));
  return path;
}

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

void DrawLabel(TLabWindow& window) {
  if (!window.Canvas || !window.View()) return;
  const TPasteWindow& canvas = *window.Canvas;
  QImage screen(std::clamp<int>(canvas.Attr.W, 1, MaxImageSide), std::clamp<int>(canvas.Attr.H, 1, MaxImageSide),
                QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    TDC dc(&screen);
    window.View()->PaintCanvas(dc);
  }
  // A piece of paper at 254 dpi, where a pixel is 0.1 mm, and a recording page at 300 dpi.
  QImage sheet(1200, 1200, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(10000);
  sheet.setDotsPerMeterY(10000);
  sheet.fill(Qt::white);
  TRecordingDC paper(&sheet);
  TRecordingDC recording(300);
  for (TDC* page : {static_cast<TDC*>(&paper), static_cast<TDC*>(&recording)}) {
    page->SetMapMode(MM_LOMETRIC);
    for (const auto& child : canvas.Children())
      if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) {
        obj->PreparePrint(100, 100);
        obj->Print(*page);
      }
  }
}

void DeliverPosted() { QCoreApplication::processEvents(); }

void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
