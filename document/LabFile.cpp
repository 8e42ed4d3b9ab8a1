/*
 * Reads and writes a whole label file through a buffered stream that lives only for the call.
 */
#include "document/LabFile.h"

#include "document/PasteWindow.h"
#include "stream/BufStream.h"

namespace {

constexpr uint16_t FileBufferSize = 512;

}  // namespace

std::unique_ptr<TPasteWindow> ReadLabelFile(const QString& fileName, int16_t& status, int16_t* errorInfo) {
  TBufStream s(fileName, stOpenRead, FileBufferSize);
  std::unique_ptr<TPasteWindow> canvas;
  if (s.Status == stOk) canvas = s.GetAs<TPasteWindow>(nullptr, "a label canvas");
  status = s.Status;
  // The stream can end without an error and still have yielded no canvas.
  if (status == stOk && !canvas) status = stGetError;
  if (status != stOk) canvas.reset();
  if (errorInfo) *errorInfo = s.ErrorInfo;
  return canvas;
}

int16_t WriteLabelFile(const QString& fileName, TPasteWindow& canvas, int16_t* errorInfo) {
  TBufStream s(fileName, stCreate, FileBufferSize);
  s.Put(&canvas);
  s.Flush();
  // The new file replaces the old one only here, once everything is written.
  s.Close();
  // Read after Close, so that a failure while closing is reported too.
  if (errorInfo) *errorInfo = s.ErrorInfo;
  return s.Status;
}
