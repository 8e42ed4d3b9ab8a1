// The OLE data an OLE object keeps in a label file: the record read as the object reads it, what
// is accepted written back and compared with the bytes it came from, and its picture drawn.
#include "FuzzProgram.h"

#include "objects/OlePicture.h"
#include "platform/draw/Picture.h"
#include "stream/GlobalStream.h"
#include "stream/OleRecord.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray Stored(const TOleRecord& record) {
  TGlobalStream s(1024, GHND, true);
  record.Store(s);
  FuzzCheck(s.Status == stOk, "an OLE record read is written");
  s.Truncate();
  return s.Block();
}

// The bytes a record read, as it writes them: its HasData flag is a byte where any value but 0
// means true, and true is written as 1.
QByteArray AsWritten(QByteArray read, const TOleRecord& record) {
  if (record.Version > 0 && read.size() > 2) read[2] = char(record.HasData ? 1 : 0);
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = InputBytes(data, size);
  TGlobalStream s(bytes, GHND, false);
  const TOleRecord record(s);
  if (s.Status != stOk) return 0;
  const QByteArray read = bytes.left(s.GetPos());
  FuzzCheck(Stored(record) == AsWritten(read, record), "an OLE record is written back byte for byte");
  if (!record.HasData) return 0;
  OleBounds(record.Data);
  DrawPicture(OlePicture(record.Data));
  return 0;
}
