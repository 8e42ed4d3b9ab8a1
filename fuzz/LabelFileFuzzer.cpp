// Label files: opened in a label window as File Open opens them, drawn on screen and paper, saved,
// and opened and saved again, which must give the same bytes.
#include "FuzzProgram.h"

#include "document/LabWindow.h"

#include <cstddef>
#include <cstdint>

namespace {

// Opens the file in a new window and saves it as saveAs; false when it did not open.
bool OpenAndSave(const QString& file, const QString& saveAs, bool draw) {
  auto window = NewLabelWindow();
  if (!window->LoadFromFile(file)) return false;
  if (draw) DrawLabel(*window);
  FuzzCheck(window->SaveToFile(FuzzFile(saveAs)), "a label that opened saves");
  DeliverPosted();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = WriteFuzzFile("input.twl", data, size);
  if (OpenAndSave(input, "saved.twl", true)) {
    FuzzCheck(OpenAndSave(FuzzFile("saved.twl"), "again.twl", false), "a saved label opens");
    FuzzCheck(ReadFuzzFile("saved.twl") == ReadFuzzFile("again.twl"), "a saved label saves to the same bytes");
  }
  DeliverPosted();
  return 0;
}
