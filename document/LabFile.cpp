#include "document/LabFile.h"

#include "document/PasteWindow.h"
#include "stream/BufStream.h"

namespace {

constexpr uint16_t FileBufferSize = 512;

}  // namespace

std::unique_ptr<TPasteWindow> ReadLabelFile(const QString& fileName, int16_t& status) {
  TBufStream s(fileName, stOpenRead, FileBufferSize);
  std::unique_ptr<TPasteWindow> canvas;
  if (s.Status == stOk) canvas = s.GetAs<TPasteWindow>(nullptr, "a label canvas");
  status = s.Status;
  if (status == stOk && !canvas) status = stGetError;
  if (status != stOk) canvas.reset();
  return canvas;
}

int16_t WriteLabelFile(const QString& fileName, TPasteWindow& canvas) {
  TBufStream s(fileName, stCreate, FileBufferSize);
  s.Put(&canvas);
  s.Flush();
  // The new file replaces the old one only here, once everything is written.
  s.Close();
  return s.Status;
}
