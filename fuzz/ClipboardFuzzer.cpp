// Clipboard records ("Tagsmith Format"): pasted onto a label, used by the paste-align commands,
// drawn, copied back, and pasted and copied again, which must give the same bytes.
#include "FuzzProgram.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "platform/desktop/Clipboard.h"

#include <cstddef>
#include <cstdint>

namespace {

void PutOnClipboard(const QByteArray& record) {
  if (!OpenClipboard()) return;
  EmptyClipboard();
  SetClipboardData(LabelClipboardFormat(), record);
  CloseClipboard();
}

QByteArray TakeFromClipboard() {
  if (!OpenClipboard()) return {};
  QByteArray record = GetClipboardData(LabelClipboardFormat());
  CloseClipboard();
  return record;
}

// Pastes the clipboard's object (the first time centred, then where it was copied from) and copies
// it back; false when nothing was pasted.
bool PasteAndCopy(TLabWindow& window, bool first) {
  TPasteWindow& canvas = *window.Canvas;
  const int before = canvas.ChildCount();
  canvas.Paste(!first);
  DeliverPosted();
  if (canvas.ChildCount() == before || !canvas.Selected) return false;
  if (first) {
    canvas.PasteAlignLeft();
    canvas.PasteAlignBottom();
    canvas.PasteBoth();
    DrawLabel(window);
  }
  FuzzCheck(canvas.CopySelected(), "a pasted object copies");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PutOnClipboard(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  auto window = NewLabelWindow();
  if (PasteAndCopy(*window, true)) {
    const QByteArray copied = TakeFromClipboard();
    auto second = NewLabelWindow();
    FuzzCheck(PasteAndCopy(*second, false), "a copied object pastes");
    FuzzCheck(TakeFromClipboard() == copied, "a copied object copies to the same bytes");
  }
  DeliverPosted();
  return 0;
}
