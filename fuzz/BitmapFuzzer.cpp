// Windows bitmaps: the bytes as a BMP file and as a DIB in memory (as metafiles and embedded
// objects carry one), each through the program's own reader and the picture loader, and what
// loads drawn on the screen and at printer resolution.
#include "FuzzProgram.h"

#include "platform/draw/BmpReader.h"
#include "platform/draw/Picture.h"

#include <cstddef>
#include <cstdint>

namespace {

// A bitmap the reader accepted keeps to its limits and its own colour table.
void CheckDib(const TDib& dib) {
  if (dib.IsNull()) {
    FuzzCheck(dib.Error != TBmpError::None, "a refused bitmap says why");
    return;
  }
  FuzzCheck(dib.Error == TBmpError::None, "a read bitmap has no error");
  FuzzCheck(PictureSizeAllowed(dib.Width(), dib.Height()), "a read bitmap is within the limits");
  FuzzCheck(dib.Image.colorCount() == 1 << dib.BitsPerPixel, "a read bitmap's colour table is full");
}

void Show(const TPicture& picture) {
  if (picture.IsNull()) return;
  const QSize size = picture.PixelSize();
  FuzzCheck(size.width() >= 0 && size.height() >= 0, "a picture's size is not negative");
  DrawPicture(picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = InputBytes(data, size);
  CheckDib(TBmpReader::ReadFileBytes(bytes));
  CheckDib(TBmpReader::ReadDib(bytes));
  TBmpReader::WholeFile(bytes);
  TBmpReader::DecodeDib(bytes);
  Show(TPicture::FromBytes(bytes, "input.bmp"));
  Show(TPicture::FromDib(bytes));
  return 0;
}
