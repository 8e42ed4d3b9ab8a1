// The program's own bitmap reader on small files the tests write, checked by their pixels.
#include "platform/draw/BmpReader.h"

#include "PictureBytes.h"
#include "support/Ink.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

// The colours of the picture, top row first.
std::vector<std::vector<QRgb>> Colours(const QImage& image) {
  std::vector<std::vector<QRgb>> rows;
  for (int y = 0; y < image.height(); ++y) {
    rows.emplace_back();
    for (int x = 0; x < image.width(); ++x) rows.back().push_back(ColourAt(image, x, y));
  }
  return rows;
}

// Palette of 2^bits entries: the given colours first, then greys.
QList<QRgb> FullTable(int bits, QList<QRgb> first) {
  while (first.size() < (1 << bits)) first.append(qRgb(first.size() % 256, first.size() % 256, 7));
  return first;
}

}  // namespace

TEST(BmpReader, ReadsOneFourAndEightBitsRowsBottomUpWithRowPadding) {
  // 5 x 3: the width makes every row need padding at each depth.
  const std::vector<std::vector<int>> indices{{0, 1, 1, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 0, 1, 0}};
  for (const int bits : {1, 4, 8}) {
    SCOPED_TRACE(bits);
    std::vector<std::vector<int>> spread = indices;
    const int high = (1 << bits) - 1;  // the last entry of the table, to see that indices use all bits
    for (auto& row : spread)
      for (int& i : row) i = i ? high : 0;
    QList<QRgb> table = FullTable(bits, {White});
    table[high] = Red;
    const TDib dib = TBmpReader::ReadFileBytes(BmpFile({5, 3, bits, table, PackRows(spread, bits)}));
    ASSERT_FALSE(dib.IsNull()) << int(dib.Error);
    EXPECT_EQ(dib.BitsPerPixel, bits);
    EXPECT_EQ(dib.Palette, table) << "the colour table is the palette";
    const auto colours = Colours(dib.Image);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(colours[y][x], indices[y][x] ? Red : White) << x << "," << y;
  }
}

TEST(BmpReader, DecodesRle8AndRle4WithRunsLiteralsMovesAndLineEnds) {
  struct TCase {
    const char* Name;
    int Bits;
    uint32_t Compression;
    QByteArray Data;
  };
  // Both draw the same 6 x 3 picture, top row first: 0 1 2 3 0 0 / 0 0 0 0 0 0 / 2 2 2 2 2 2. The data
  // give the bottom row as a run, end the line, move up a row over the middle one (it stays index 0),
  // give a run of one, three literal pixels (padded to a word) and end the picture.
  const TCase cases[] = {
      {"RLE8", 8, 1,
       QByteArray::fromHex("0602"
                           "0000"
                           "0002 0001"
                           "0100"
                           "0003 010203 00"
                           "0001")},
      {"RLE4", 4, 2,
       QByteArray::fromHex("0622"
                           "0000"
                           "0002 0001"
                           "0100"
                           "0003 1230"
                           "0001")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBmpLayout layout{6, 3, c.Bits, FullTable(c.Bits, {White, Red, Green, Blue}), c.Data, c.Compression};
    layout.SizeImage = uint32_t(c.Data.size());
    const TDib dib = TBmpReader::ReadFileBytes(BmpFile(layout));
    ASSERT_FALSE(dib.IsNull()) << int(dib.Error);
    const auto colours = Colours(dib.Image);
    EXPECT_EQ(colours[2], (std::vector<QRgb>(6, Green)));
    EXPECT_EQ(colours[1], (std::vector<QRgb>(6, White)));
    EXPECT_EQ(colours[0], (std::vector<QRgb>{White, Red, Green, Blue, White, White}));
  }
}

TEST(BmpReader, ShortColourTableIsReadByTheUsedCountAndThePixelOffset) {
  const QByteArray pixels = PackRows({{0, 1, 1, 0}}, 8);
  const QList<QRgb> two{Blue, Red};
  // Written as most tools do today: two used colours, the pixels right behind them.
  TBmpLayout counted{4, 1, 8, two, pixels};
  counted.ClrUsed = 2;
  // No count, but the file header's offset says where the pixels are.
  TBmpLayout placed{4, 1, 8, two, pixels};
  // A full table, the pixels behind it and no offset: the old files, read as before.
  TBmpLayout full{4, 1, 8, FullTable(8, two), pixels};
  full.PixelOffset = 0;
  for (const TBmpLayout& layout : {counted, placed, full}) {
    const TDib dib = TBmpReader::ReadFileBytes(BmpFile(layout));
    ASSERT_FALSE(dib.IsNull()) << int(dib.Error);
    EXPECT_EQ(Colours(dib.Image)[0], (std::vector<QRgb>{Blue, Red, Red, Blue}));
  }
  EXPECT_EQ(TBmpReader::ReadFileBytes(BmpFile(counted)).Palette, two);
}

TEST(BmpReader, RefusesWhatItCannotReadAndSizesItCannotTrust) {
  const QByteArray pixels = PackRows({{1, 0}, {0, 1}}, 8);
  const TBmpLayout good{2, 2, 8, FullTable(8, {White, Black}), pixels};
  struct TCase {
    const char* Name;
    QByteArray File;
    TBmpError Error;
  };
  TBmpLayout core = good, deep = good, rle = good, wide = good, huge = good, flat = good, topDown = good;
  core.HeaderSize = 12;
  deep.Bits = 24;
  rle.Compression = 2;  // RLE4 on an 8-bit picture
  wide.Width = 16385;
  huge.Width = huge.Height = 9000;  // each side allowed, the whole too many pixels
  huge.Compression = 1;
  flat.Height = 0;
  topDown.Height = -2;
  const QByteArray file = BmpFile(good);
  const TCase cases[] = {
      {"empty", QByteArray(), TBmpError::Unreadable},
      {"core header", BmpFile(core), TBmpError::UnknownHeader},
      {"24 bits", BmpFile(deep), TBmpError::BitCount},
      {"compression", BmpFile(rle), TBmpError::Compression},
      {"too wide", BmpFile(wide), TBmpError::TooLarge},
      {"too many pixels", BmpFile(huge), TBmpError::TooLarge},
      {"no height", BmpFile(flat), TBmpError::Dimensions},
      {"top-down", BmpFile(topDown), TBmpError::Dimensions},
      {"pixels cut short", file.left(file.size() - 1), TBmpError::Truncated},
      {"colour table cut short", file.left(14 + 40 + 100), TBmpError::Truncated},
      {"header cut short", file.left(30), TBmpError::Truncated},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TDib dib = TBmpReader::ReadFileBytes(c.File);
    EXPECT_TRUE(dib.IsNull());
    EXPECT_EQ(dib.Error, c.Error);
  }
}

TEST(BmpReader, RleDataPastItsPictureIsIgnoredAndMissingDataLeavesIndexZero) {
  // Runs wider than the picture, moves beyond it and no end mark: nothing is written outside.
  const QByteArray data = QByteArray::fromHex(
      "ff01"
      "0002 ff ff"
      "0501");
  TBmpLayout layout{3, 2, 8, FullTable(8, {White, Red}), data, 1};
  const TDib dib = TBmpReader::ReadFileBytes(BmpFile(layout));
  ASSERT_FALSE(dib.IsNull());
  const auto colours = Colours(dib.Image);
  EXPECT_EQ(colours[1], (std::vector<QRgb>(3, Red)));
  EXPECT_EQ(colours[0], (std::vector<QRgb>(3, White)));
}

TEST(BmpReader, ReadsADibInMemoryAndHandsOtherDepthsToQt) {
  const TDib dib = TBmpReader::ReadDib(Dib({2, 1, 4, FullTable(4, {Green, Blue}), PackRows({{1, 0}}, 4)}));
  ASSERT_FALSE(dib.IsNull());
  EXPECT_EQ(Colours(dib.Image)[0], (std::vector<QRgb>{Blue, Green}));

  // 24 bits: blue, green, red bytes, rows padded to 32 bits.
  const QByteArray rgb = QByteArray::fromHex(
      "0000ff 00ff00 0000"
      "ff0000 ffffff 0000");
  const QImage image = TBmpReader::DecodeDib(Dib({2, 2, 24, {}, rgb}));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(Colours(image), (std::vector<std::vector<QRgb>>{{Blue, White}, {Red, Green}}));
  EXPECT_TRUE(TBmpReader::DecodeDib(QByteArray::fromHex("28000000")).isNull());
}
