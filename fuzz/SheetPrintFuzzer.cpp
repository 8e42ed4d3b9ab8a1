// The sheet renderer at print resolution: a label file opened as File Open opens it, then one
// sheet with guide marks and a skipped position printed by the print job onto an A4 page of
// 300 dpi, as the printer gets it. Input fields are answered Cancel, as a person might.
#include "FuzzProgram.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "platform/draw/RecordingDC.h"
#include "print/InputRound.h"
#include "print/PrintRenderer.h"
#include "print/PrintTarget.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class TSheetTarget : public TPrintTarget {
public:
  QString DeviceName() const override { return "Fuzz"; }
  QString PortName() const override { return "memory"; }
  bool SetCopyCount(int) override { return false; }
  bool BeginDocument(const QString&) override {
    Sheet = QImage(2480, 3508, QImage::Format_RGB32);  // A4 at 300 dpi
    Sheet.setDotsPerMeterX(11811);
    Sheet.setDotsPerMeterY(11811);
    return true;
  }
  TDC& BeginPage(int) override {
    Sheet.fill(Qt::white);
    DC = std::make_unique<TRecordingDC>(&Sheet);
    return *DC;
  }
  bool EndPage() override {
    DC.reset();
    return ++Pages < 3;  // a sheet is enough; a label asking for more fails the device here
  }
  bool EndDocument() override { return true; }
  void AbortDocument() override {}
  QString ErrorText() const override { return "enough"; }

private:
  QImage Sheet;
  std::unique_ptr<TRecordingDC> DC;
  int Pages = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = WriteFuzzFile("input.twl", data, size);
  auto window = NewLabelWindow();
  if (window->LoadFromFile(input) && window->Canvas && window->LabelType) {
    TPrintRequest request;
    request.GuideMarks = true;
    request.Skip = 1;
    const TPrintJob job{
        *window->Canvas, *window->LabelType, window->Canvas->Import, window->FileName, {}, nullptr, true};
    TPrintServices services;
    services.Input = InputDialogs();
    TSheetTarget target;
    TPrintRenderer(job, request, false, services).Run(target);
  }
  DeliverPosted();
  return 0;
}
