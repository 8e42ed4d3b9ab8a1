// Definition files: loaded as at start-up, every label type measured and the first ones shown in a
// label window, saved, and loaded and saved again, which must give the same bytes.
#include "FuzzProgram.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "stock/LabelTypes.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int DrawnTypes = 3;

void UseEveryType() {
  for (int i = 0; i < LabelTypeCount(); ++i) {
    TLabelType* type = LabelTypeAt(i);
    if (!type) continue;
    for (const TMeasurement m : {TMeasurement::LabelWidth, TMeasurement::LabelHeight, TMeasurement::TopMargin,
                                 TMeasurement::LeftMargin, TMeasurement::HorizontalGap, TMeasurement::VerticalGap})
      type->Scaled(m, 10);
    if (i >= DrawnTypes) continue;
    auto window = NewLabelWindow();
    window->LabelType = type;
    window->Canvas->Reposition();
    DrawLabel(*window);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LoadLabelTypes(WriteFuzzFile("input.ldf", data, size));
  if (LabelTypeCount() > 0) {
    UseEveryType();
    FuzzCheck(SaveLabelTypes(FuzzFile("saved.ldf")), "loaded label types save");
    LoadLabelTypes(FuzzFile("saved.ldf"));
    FuzzCheck(SaveLabelTypes(FuzzFile("again.ldf")), "saved label types save again");
    FuzzCheck(ReadFuzzFile("saved.ldf") == ReadFuzzFile("again.ldf"), "saved label types save to the same bytes");
  }
  DeliverPosted();
  return 0;
}
