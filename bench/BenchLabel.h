#pragma once
// A label window on the 3 x 8 A4 stock "Sheet 24" printing to a PDF file in a temporary folder,
// for the print benchmarks, and the process's peak memory.

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "platform/desktop/ProgramFiles.h"
#include "print/LabPrinter.h"
#include "stock/LabelTypes.h"
#include "stream/Collection.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <sys/resource.h>

struct TBenchLabel {
  TBenchLabel() {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    auto types = std::make_unique<TCollection>(10, 5);
    types->Insert(std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
    SetLabelTypes(std::move(types));
    ProgramFiles().IniFileName = Folder.filePath("TAGWRITE.INI");
    Window.resize(800, 600);
    Window.SetupWindow();
    Pdf = Folder.filePath("labels.pdf");
    Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer.Printer().setOutputFileName(Pdf);
    Printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  }
  // Placed at (x, y) with an area of 200 x 30 pixels, or the size given.
  template <class T>
  T* Add(T* obj, int x, int y, int w = 200, int h = 30) {
    Window.Canvas->AddObject(obj);
    Window.Canvas->DeselectAll();
    obj->MoveWindow(int16_t(x), int16_t(y), int16_t(w), int16_t(h));
    return obj;
  }
  // A text as if typed into its dialog.
  void AddText(const char* text, int x, int y) {
    auto* obj = new TTextObject(Window.Canvas.get());
    obj->IsNew = false;
    obj->Text = text;
    Add(obj, x, y);
  }

  QTemporaryDir Folder;
  QString Pdf;
  TLabWindow Window;
  TLabPrinter Printer;
};

// The most memory the process has held so far (max RSS), in megabytes.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}
