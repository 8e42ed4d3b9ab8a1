// Windows metafiles: the bytes as they stand and with their placeable header taken off or one put
// in front, each played on an image and on a recording page, with the context set up as it is and
// into a rectangle, and drawn as a picture object draws one. Playing leaves the context as it was.
#include "FuzzProgram.h"

#include "platform/draw/DC.h"
#include "platform/draw/MetaFile.h"
#include "platform/draw/MetaFilePlayer.h"
#include "platform/draw/Picture.h"
#include "platform/draw/RecordingDC.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace {

// A placeable header whose box is 0, 0, 400, 300 at 1440 units an inch.
QByteArray PlaceableHeader() {
  QByteArray header(PlaceableHeaderSize, '\0');
  const uint16_t words[] = {0xCDD7, 0x9AC6, 0, 0, 0, 400, 300, 1440, 0, 0, 0};
  uint16_t check = 0;
  for (int i = 0; i < 10; ++i) check ^= words[i];
  for (int i = 0; i < 11; ++i) {
    const uint16_t w = i == 10 ? check : words[i];
    header[2 * i] = char(w & 0xFF);
    header[2 * i + 1] = char(w >> 8);
  }
  return header;
}

// The same records with a placeable header when the input has none, and without when it has one.
QByteArray OtherForm(const QByteArray& bytes, const TMetaFile& metaFile) {
  return metaFile.Placeable ? bytes.mid(PlaceableHeaderSize) : PlaceableHeader() + bytes;
}

void PlayOn(TDC& dc, const TMetaFile& metaFile) {
  const int saved = dc.SaveDC();
  TMetaFilePlayer::Play(dc, metaFile);
  TMetaFilePlayer::PlayInto(dc, metaFile, TRect{20, 20, 300, 220});
  TMetaFilePlayer::PlayInto(dc, metaFile, TRect{300, 220, 20, 20});  // mirrored
  FuzzCheck(dc.SaveDC() == saved + 1, "playing leaves the saved states as they were");
  dc.RestoreDC(saved);
}

// Played into a rectangle of a blank image, the picture leaves every pixel outside it white.
void CheckStaysInside(const TMetaFile& metaFile) {
  const TRect target{40, 30, 200, 150};
  QImage image(240, 180, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TDC dc(&image);
    TMetaFilePlayer::PlayInto(dc, metaFile, target);
  }
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x < target.Left || x >= target.Right || y < target.Top || y >= target.Bottom)
        FuzzCheck(image.pixel(x, y) == qRgb(255, 255, 255), "a metafile draws nothing outside its rectangle");
}

void Play(const QByteArray& bytes) {
  const TMetaFile metaFile = TMetaFile::FromBytes(bytes);
  if (metaFile.IsNull()) return;
  metaFile.AspectRatio(4, 4);
  metaFile.NaturalSize(96, 96);
  QImage screen(320, 240, QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    TDC dc(&screen);
    PlayOn(dc, metaFile);
  }
  TRecordingDC recording(300);
  recording.SetMapMode(MM_LOMETRIC);
  PlayOn(recording, metaFile);
  CheckStaysInside(metaFile);
  DrawPicture(TPicture::FromMetaFile(metaFile));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = InputBytes(data, size);
  const TMetaFile metaFile = TMetaFile::FromBytes(bytes);
  Play(bytes);
  if (!metaFile.IsNull()) Play(OtherForm(bytes, metaFile));
  return 0;
}
