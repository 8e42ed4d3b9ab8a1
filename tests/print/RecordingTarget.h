#pragma once
// A print target that keeps what each sheet received, as a printer would put it out: one list
// of drawing calls per sheet, the copies of a page repeated unless the device makes them. The
// context lives from the first page to the last, as a printer's does.

#include "platform/draw/RecordingDC.h"
#include "print/PrintTarget.h"

#include <QStringList>
#include <memory>
#include <vector>

// A4 at 254 pixels per inch: a device pixel is a tenth of a millimetre.
inline TDeviceInfo TenthsPrinter(QPoint offset = QPoint()) {
  TDeviceInfo info;
  info.DpiX = info.DpiY = 254;
  info.Pixels = QSize(2100, 2970) - QSize(2 * offset.x(), 2 * offset.y());
  info.Millimetres = QSize(210, 297);
  info.PhysicalPixels = QSize(2100, 2970);
  info.PhysicalOffset = offset;
  info.Technology = DT_RASPRINTER;
  return info;
}

class TRecordingTarget : public TPrintTarget {
public:
  explicit TRecordingTarget(bool deviceCopies = false, QPoint offset = QPoint())
      : DeviceCopies(deviceCopies), Info(TenthsPrinter(offset)) {}

  QString DeviceName() const override { return "Recorder"; }
  QString PortName() const override { return "memory"; }
  bool SetCopyCount(int copies) override {
    CopyCount = copies;
    return copies <= 1 || DeviceCopies;
  }
  bool BeginDocument(const QString& title) override {
    Title = title;
    Log << "begin";
    if (FailToBegin) return false;
    DC = std::make_unique<TRecordingDC>(Info);
    return true;
  }
  TDC& BeginPage(int repeat) override {
    Repeat = repeat;
    DC->Clear();
    return *DC;
  }
  bool EndPage() override {
    for (int i = 0; i < Repeat; ++i) Sheets.push_back(DC->Calls());
    return FailAtSheet == 0 || int(Sheets.size()) < FailAtSheet;
  }
  bool EndDocument() override {
    Log << "end";
    return true;
  }
  void AbortDocument() override { Log << "abort"; }
  QString ErrorText() const override { return "The recorder is full."; }

  bool DeviceCopies;
  bool FailToBegin = false;
  int FailAtSheet = 0;  // the sheet at which EndPage fails (1 for the first); 0: never
  int CopyCount = 0;
  QString Title;
  QStringList Log;
  std::vector<std::vector<TDCCall>> Sheets;

private:
  TDeviceInfo Info;
  std::unique_ptr<TRecordingDC> DC;
  int Repeat = 1;
};
