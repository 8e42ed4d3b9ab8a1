#include "platform/draw/BmpReader.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

struct TInfoHeader {
  uint32_t Size = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  uint16_t BitCount = 0;
  uint32_t Compression = 0;
  uint32_t SizeImage = 0;
  uint32_t ClrUsed = 0;
};

TInfoHeader InfoAt(const TByteView& data, int64_t at) {
  TInfoHeader h;
  h.Size = data.U32(at);
  h.Width = data.I32(at + 4);
  h.Height = data.I32(at + 8);
  h.BitCount = data.U16(at + 14);
  h.Compression = data.U32(at + 16);
  h.SizeImage = data.U32(at + 20);
  h.ClrUsed = data.U32(at + 32);
  return h;
}

// Where the colour table and the pixels lie in the data.
struct TLayout {
  int64_t TableAt = 0;
  int Entries = 0;
  int64_t PixelsAt = 0;
};

TDib Failed(TBmpError error) {
  TDib dib;
  dib.Error = error;
  return dib;
}

TBmpError CheckHeader(const TInfoHeader& h) {
  if (h.Size != InfoHeaderSize) return TBmpError::UnknownHeader;
  if (h.BitCount != 1 && h.BitCount != 4 && h.BitCount != 8) return TBmpError::BitCount;
  const bool rle = (h.Compression == BI_RLE8 && h.BitCount == 8) || (h.Compression == BI_RLE4 && h.BitCount == 4);
  if (h.Compression != BI_RGB && !rle) return TBmpError::Compression;
  if (h.Width <= 0 || h.Height <= 0) return TBmpError::Dimensions;
  if (!PictureSizeAllowed(h.Width, h.Height)) return TBmpError::TooLarge;
  return TBmpError::None;
}

// The colour table holds the used colours the header counts when that count is plausible, else 2^b
// entries; a plausible pixel offset (from the file header) cuts it short and says where the pixels are.
TLayout LayoutOf(const TInfoHeader& h, int64_t tableAt, int64_t pixelOffset, int64_t size) {
  const int full = 1 << h.BitCount;
  TLayout layout{tableAt, h.ClrUsed >= 1 && h.ClrUsed <= uint32_t(full) ? int(h.ClrUsed) : full, 0};
  if (pixelOffset >= tableAt && pixelOffset < size) {
    layout.Entries = int(std::min<int64_t>(layout.Entries, (pixelOffset - tableAt) / 4));
    layout.PixelsAt = pixelOffset;
  } else {
    layout.PixelsAt = tableAt + 4 * int64_t(layout.Entries);
  }
  return layout;
}

QList<QRgb> PaletteAt(const TByteView& data, const TLayout& layout) {
  QList<QRgb> palette;
  for (int i = 0; i < layout.Entries; ++i) {
    const int64_t at = layout.TableAt + 4 * int64_t(i);
    palette.append(qRgb(data.U8(at + 2), data.U8(at + 1), data.U8(at)));
  }
  return palette;
}

// Row y of the file (0 at the bottom) as a line of the top-down image.
uint8_t* RowOf(QImage& image, int y) { return image.scanLine(image.height() - 1 - y); }

void DecodeRows(const TByteView& pixels, int bits, QImage& image) {
  const int64_t stride = (int64_t(image.width()) * bits + 31) / 32 * 4;
  if (bits == 8) {
    for (int y = 0; y < image.height(); ++y) std::copy_n(pixels.Begin() + stride * y, image.width(), RowOf(image, y));
    return;
  }
  const int perByte = 8 / bits;
  const int mask = (1 << bits) - 1;
  for (int y = 0; y < image.height(); ++y) {
    uint8_t* row = RowOf(image, y);
    const int64_t start = stride * y;
    for (int x = 0; x < image.width(); ++x) {
      const int shift = 8 - bits * (x % perByte + 1);
      row[x] = uint8_t((pixels.U8(start + x / perByte) >> shift) & mask);
    }
  }
}

// The run-length encodings: (count, value) pairs, and escapes after a zero count for the end of a line,
// the end of the picture, a move, and a run of literal pixels padded to a word.
class TRleDecoder {
public:
  TRleDecoder(const TByteView& data, bool nibbles, QImage& image) : Data(data), Nibbles(nibbles), Image(image) {}

  void Run() {
    int64_t at = 0;
    while (Data.Has(at, 2) && Y < Image.height()) {
      const int count = Data.U8(at);
      const int value = Data.U8(at + 1);
      at += 2;
      if (count > 0) {
        for (int i = 0; i < count; ++i) Put(Nibbles ? (i % 2 ? value & 0x0F : value >> 4) : value);
      } else if (value == 0) {
        X = 0;
        ++Y;
      } else if (value == 1) {
        return;
      } else if (value == 2) {
        X += Data.U8(at);
        Y += Data.U8(at + 1);
        at += 2;
      } else {
        at = Literal(at, value);
      }
    }
  }

private:
  int64_t Literal(int64_t at, int count) {
    for (int i = 0; i < count; ++i) {
      const int byte = Data.U8(at + (Nibbles ? i / 2 : i));
      Put(Nibbles ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
    }
    const int64_t bytes = Nibbles ? (count + 1) / 2 : count;
    return at + bytes + bytes % 2;
  }

  void Put(int index) {
    if (X < Image.width() && Y < Image.height()) RowOf(Image, Y)[X] = uint8_t(index);
    ++X;
  }

  const TByteView& Data;
  bool Nibbles;
  QImage& Image;
  int64_t X = 0;
  int64_t Y = 0;
};

TDib Decode(const TByteView& data, int64_t headerAt, int64_t pixelOffset) {
  if (!data.Has(headerAt, 4)) return Failed(TBmpError::Unreadable);
  if (data.U32(headerAt) != InfoHeaderSize) return Failed(TBmpError::UnknownHeader);
  if (!data.Has(headerAt, InfoHeaderSize)) return Failed(TBmpError::Truncated);
  const TInfoHeader h = InfoAt(data, headerAt);
  if (const TBmpError error = CheckHeader(h); error != TBmpError::None) return Failed(error);
  const TLayout layout = LayoutOf(h, headerAt + InfoHeaderSize, pixelOffset, data.Size());
  if (!data.Has(layout.TableAt, 4 * int64_t(layout.Entries))) return Failed(TBmpError::Truncated);

  // Uncompressed pixels are as long as the picture needs, whatever the header says; compressed ones as
  // the header says, or up to the end when it does not say.
  const int64_t stride = (int64_t(h.Width) * h.BitCount + 31) / 32 * 4;
  int64_t size = stride * h.Height;
  if (h.Compression != BI_RGB) size = h.SizeImage ? int64_t(h.SizeImage) : data.Size() - layout.PixelsAt;
  if (!data.Has(layout.PixelsAt, size)) return Failed(TBmpError::Truncated);

  TDib dib;
  dib.Image = QImage(h.Width, h.Height, QImage::Format_Indexed8);
  if (dib.Image.isNull()) return Failed(TBmpError::TooLarge);
  dib.Palette = PaletteAt(data, layout);
  QList<QRgb> table = dib.Palette;
  table.resize(1 << h.BitCount, qRgb(0, 0, 0));
  dib.Image.setColorTable(table);
  dib.Image.fill(0);
  const TByteView pixels = data.Mid(layout.PixelsAt, size);
  if (h.Compression == BI_RGB)
    DecodeRows(pixels, h.BitCount, dib.Image);
  else
    TRleDecoder(pixels, h.Compression == BI_RLE4, dib.Image).Run();
  dib.BitsPerPixel = h.BitCount;
  dib.Error = TBmpError::None;
  return dib;
}

// How many bytes of colour table or masks lie between a DIB's header and its pixels.
int64_t TableBytes(const TByteView& dib) {
  const uint32_t size = dib.U32(0);
  if (size == 12) {  // the old core header: three-byte entries, 2^b of them
    const int bits = dib.U16(10);
    return bits <= 8 ? 3 * (int64_t(1) << bits) : 0;
  }
  const int bits = dib.U16(14);
  const uint32_t used = dib.U32(32);
  const int64_t entries = used ? std::min<int64_t>(used, 256) : bits <= 8 ? int64_t(1) << bits : 0;
  const bool masks = size == InfoHeaderSize && dib.U32(16) == BI_BITFIELDS;
  return 4 * entries + (masks ? 12 : 0);
}

// Whether a DIB of a kind Qt reads is within the limits and, uncompressed, holds all its pixels: Qt's
// reader allocates what the header says and fills what is missing, however little data there is.
bool WholeForQt(const TByteView& dib, bool checkSize = true) {
  const bool core = dib.U32(0) == 12;
  const int64_t width = core ? dib.U16(4) : dib.I32(4);
  const int64_t height = std::abs(int64_t(core ? dib.I16(6) : dib.I32(8)));
  const int bits = core ? dib.U16(10) : dib.U16(14);
  const uint32_t compression = core ? BI_RGB : dib.U32(16);
  if (width <= 0 || height <= 0) return false;
  if (!PictureSizeAllowed(width, height)) return !checkSize;
  if (compression != BI_RGB && compression != BI_BITFIELDS) return true;
  const int64_t stride = (width * bits + 31) / 32 * 4;
  return dib.Has(int64_t(dib.U32(0)) + TableBytes(dib), stride * height);
}

// The header of size at headerAt rewritten to one Qt reads, or empty when it reads it already.
QByteArray ReadableHeader(const TByteView& data, int64_t headerAt) {
  const uint32_t size = data.U32(headerAt);
  const bool os2 = size == 16 || size == 64;
  if ((!os2 && size != 52 && size != 56) || !data.Has(headerAt, size)) return {};
  const int64_t kept = os2 ? std::min<int64_t>(size, InfoHeaderSize) : size;
  QByteArray header(os2 ? InfoHeaderSize : 108, '\0');
  std::copy_n(data.Begin() + headerAt, kept, header.data());
  qToLittleEndian(uint32_t(header.size()), header.data());
  return header;
}

QByteArray ReplaceHeader(const QByteArray& bytes, int64_t headerAt, const QByteArray& header) {
  QByteArray out = bytes;
  out.replace(qsizetype(headerAt), qsizetype(TByteView(bytes).U32(headerAt)), header);
  return out;
}

}  // namespace

bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width <= MaxPictureSide && height <= MaxPictureSide && width * height <= MaxPicturePixels;
}

TDib TBmpReader::ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failed(TBmpError::Unreadable);
  return ReadFileBytes(file.readAll());
}

TDib TBmpReader::ReadFileBytes(const QByteArray& file) {
  const TByteView data(file);
  if (!data.Has(0, FileHeaderSize)) return Failed(TBmpError::Unreadable);
  return Decode(data, FileHeaderSize, data.U32(10));
}

TDib TBmpReader::ReadDib(const QByteArray& dib) { return Decode(TByteView(dib), 0, -1); }

bool TBmpReader::WholeFile(const QByteArray& file) {
  const TByteView data(file);
  return !(data.U8(0) == 'B' && data.U8(1) == 'M') || WholeForQt(data.Mid(FileHeaderSize, -1), false);
}

QByteArray TBmpReader::ForQt(const QByteArray& file) {
  const TByteView data(file);
  if (data.U8(0) != 'B' || data.U8(1) != 'M') return file;
  const QByteArray header = ReadableHeader(data, FileHeaderSize);
  if (header.isEmpty()) return file;
  QByteArray out = ReplaceHeader(file, FileHeaderSize, header);
  const int64_t growth = header.size() - int64_t(data.U32(FileHeaderSize));
  const uint32_t pixelsAt = data.U32(10);
  if (pixelsAt >= FileHeaderSize + data.U32(FileHeaderSize))
    qToLittleEndian(uint32_t(pixelsAt + growth), out.data() + 10);
  qToLittleEndian(uint32_t(out.size()), out.data() + 2);
  return out;
}

void TBmpReader::MendShortAlpha(QImage& image, const QByteArray& file) {
  const TByteView data(file);
  if (data.U8(0) != 'B' || data.U8(1) != 'M' || data.U32(FileHeaderSize) < 56 || !image.hasAlphaChannel()) return;
  if (data.U32(FileHeaderSize + 16) != BI_BITFIELDS) return;
  const int bits = std::popcount(data.U32(FileHeaderSize + 52));
  if (bits < 1 || bits >= 8) return;
  // Qt scales a mask value v to v * (256 >> bits).
  const double full = double((1 << bits) - 1) * (256 >> bits);
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), std::min(255, int(std::lround(qAlpha(p) * 255 / full))));
    }
  }
}

QImage TBmpReader::DecodeDib(const QByteArray& original) {
  const TDib own = ReadDib(original);
  if (!own.IsNull()) return own.Image;
  if (own.Error == TBmpError::TooLarge || own.Error == TBmpError::Truncated) return {};
  const QByteArray header = ReadableHeader(TByteView(original), 0);
  const QByteArray dib = header.isEmpty() ? original : ReplaceHeader(original, 0, header);
  // Qt reads a file: give the DIB the file header it lacks.
  const TByteView view(dib);
  const int64_t pixelsAt = FileHeaderSize + int64_t(view.U32(0)) + TableBytes(view);
  if (!view.Has(0, 4) || pixelsAt > FileHeaderSize + view.Size() || !WholeForQt(view)) return {};
  QByteArray file("BM");
  const auto put32 = [&file](uint32_t v) {
    for (int i = 0; i < 4; ++i) file.append(char((v >> (8 * i)) & 0xFF));
  };
  put32(uint32_t(FileHeaderSize + dib.size()));
  put32(0);
  put32(uint32_t(pixelsAt));
  file.append(dib);
  QImage image;
  if (!image.loadFromData(file, "BMP") || !PictureSizeAllowed(image.width(), image.height())) return {};
  return image;
}
