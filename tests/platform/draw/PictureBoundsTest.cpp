// What a picture may cost: files that never end, metafiles of endless work, and the pixels of
// pictures in use together. Real pictures stay far inside every bound.
#include "platform/draw/MetaFileWork.h"
#include "platform/draw/Picture.h"
#include "platform/draw/PictureCache.h"

#include "PictureBytes.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray Png(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A metafile drawing count polygons of points points each.
QByteArray Polygons(int count, int points) {
  TMetaFileWriter w;
  w.WindowOrg(0, 0).WindowExt(100, 100);
  std::vector<QPoint> polygon;
  for (int i = 0; i < points; ++i) polygon.push_back(QPoint(i % 100, (i * 7) % 100));
  for (int i = 0; i < count; ++i) w.Polygon(polygon);
  return w.Bytes(true, {0, 0, 100, 100}, 96);
}

QByteArray Nested(int depth) {
  TMetaFileWriter w;
  w.WindowOrg(0, 0).WindowExt(100, 100);
  for (int i = 0; i < depth; ++i) w.SaveDC();
  w.Rectangle(0, 0, 50, 50);
  for (int i = 0; i < depth; ++i) w.RestoreDC(-1);
  return w.Bytes(true, {0, 0, 100, 100}, 96);
}

QByteArray Texts(int count) {
  TMetaFileWriter w;
  w.WindowOrg(0, 0).WindowExt(100, 100);
  for (int i = 0; i < count; ++i) w.TextOut(0, 0, "ab");
  return w.Bytes(true, {0, 0, 100, 100}, 96);
}

}  // namespace

// /proc files say they hold 0 bytes and go on (pagemap: 8 bytes per page of the address space),
// devices never end: each is refused without reading it whole.
TEST(PictureBounds, FilesThatNeverEndAreRefused) {
  const struct {
    const char* Path;
    TPictureError Error;
  } cases[] = {
      {"/proc/self/pagemap", TPictureError::TooLarge},
      {"/dev/zero", TPictureError::Missing},
      {"/proc/self", TPictureError::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const TPicture picture = TPicture::Load(c.Path);
    EXPECT_TRUE(picture.IsNull());
    EXPECT_EQ(picture.Error(), c.Error);
  }
}

TEST(PictureBounds, AMetaFileOfEndlessWorkIsTooLarge) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    bool Drawn;
  } cases[] = {
      {"points at the bound", Polygons(1000, 500), true},
      {"points past it", Polygons(1001, 500), false},
      {"saved states nested to the bound", Nested(TMetaFileWork::MaxDepth), true},
      {"nested past it", Nested(TMetaFileWork::MaxDepth + 1), false},
      {"text records at the bound", Texts(int(TMetaFileWork::MaxTextRecords)), true},
      {"past it", Texts(int(TMetaFileWork::MaxTextRecords) + 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPicture picture = TPicture::FromBytes(c.Bytes);
    EXPECT_EQ(!picture.IsNull(), c.Drawn);
    EXPECT_EQ(picture.Error(), c.Drawn ? TPictureError::None : TPictureError::TooLarge);
  }
}

// Twenty objects showing one large picture hold one copy of its pixels; a changed file is read
// again; pictures in use together stay within the budget.
TEST(PictureBounds, PicturesOfOneFileShareTheirPixelsWithinABudget) {
  TTempFolder folder;
  TPictureCache::Program().Clear();
  folder.WriteAll("logo.png", Png(2048, 2048));
  std::vector<TPicture> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(TPicture::Load(folder.Path("logo.png")));
  for (const TPicture& p : objects) EXPECT_EQ(p.Image().constBits(), objects[0].Image().constBits());

  folder.WriteAll("logo.png", Png(16, 16));
  EXPECT_EQ(TPicture::Load(folder.Path("logo.png")).PixelSize(), QSize(16, 16));

  // Four pictures fill the budget (four of the largest a picture may be, here smaller); a
  // fifth is refused.
  const int side = 512;
  TPictureCache::Program().MaxLivePixels = 4 * side * side;
  objects.clear();
  std::vector<TPicture> large;
  for (int i = 0; i < 4; ++i) {
    const QString name = QString("large%1.png").arg(i);
    folder.WriteAll(name, Png(side, side));
    large.push_back(TPicture::Load(folder.Path(name)));
    ASSERT_FALSE(large.back().IsNull()) << i;
  }
  folder.WriteAll("fifth.png", Png(side, side));
  EXPECT_EQ(TPicture::Load(folder.Path("fifth.png")).Error(), TPictureError::TooLarge);
  large.clear();  // the objects let them go: there is room again
  EXPECT_FALSE(TPicture::Load(folder.Path("fifth.png")).IsNull());
  TPictureCache::Program().MaxLivePixels = TPictureCache::DefaultMaxLivePixels;
  TPictureCache::Program().Clear();
}
