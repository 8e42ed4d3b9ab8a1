/*
 * Builds picture files in memory from a few numbers, so that a test can state exactly what the
 * reader gets. TBytes appends the little-endian values everything else is made of. Dib and BmpFile
 * lay out a TBmpLayout, while TMetaFileWriter gathers records through chained calls until Bytes
 * puts the headers and the end record around them. Values are written without checks, which lets
 * tests make malformed pictures as well as good ones.
 */
#pragma once
// Pictures for the tests, written byte by byte: Windows bitmaps (files and DIBs) and metafiles.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// Little-endian values appended to a block.
class TBytes {
public:
  // Keeps the low 8 bits, so negative numbers come out in two's complement: U16(-30) writes E2 FF.
  TBytes& U8(int v) {
    Data.append(char(v & 0xFF));
    return *this;
  }
  TBytes& U16(int v) { return U8(v).U8(v >> 8); }
  TBytes& U32(uint32_t v) { return U16(int(v & 0xFFFF)).U16(int(v >> 16)); }
  TBytes& Raw(const QByteArray& bytes) {
    Data.append(bytes);
    return *this;
  }
  QByteArray Data;
};

// Rows of palette indices, top row first, packed bottom-up at bits per pixel with rows padded to 32 bits.
inline QByteArray PackRows(const std::vector<std::vector<int>>& rows, int bits) {
  QByteArray packed;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // Rounds the bits up to whole 32-bit units: 2 pixels of 8 bits give (16 + 31) / 32 * 4 = 4
    // bytes.
    QByteArray line((int(row->size()) * bits + 31) / 32 * 4, '\0');
    for (size_t x = 0; x < row->size(); ++x) {
      const int bit = int(x) * bits;
      // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel 1
      // by 0. This works for 1, 2, 4 and 8 bits; an index too large for its bits would spill into
      // its neighbour.
      line[bit / 8] = char(uint8_t(line[bit / 8]) | ((*row)[x] << (8 - bits - bit % 8)));
    }
    packed.append(line);
  }
  return packed;
}

// The fields are independent: none is derived from or checked against another, so a layout may
// contradict itself.
struct TBmpLayout {
  int Width = 0;
  int Height = 0;
  int Bits = 8;
  QList<QRgb> Table;  // written as it stands
  QByteArray Pixels;
  uint32_t Compression = 0;
  uint32_t ClrUsed = 0;
  uint32_t SizeImage = 0;
  int64_t PixelOffset = -1;  // the file header's; -1: right after the table
  // Changes only the number written; Dib still writes 40 bytes of header.
  uint32_t HeaderSize = 40;
};

// The 40-byte header, the colour table and the pixels.
inline QByteArray Dib(const TBmpLayout& s) {
  TBytes b;
  b.U32(s.HeaderSize).U32(uint32_t(s.Width)).U32(uint32_t(s.Height)).U16(1).U16(s.Bits);
  b.U32(s.Compression).U32(s.SizeImage).U32(2835).U32(2835).U32(s.ClrUsed).U32(0);
  for (const QRgb c : s.Table) b.U8(qBlue(c)).U8(qGreen(c)).U8(qRed(c)).U8(0);
  return b.Raw(s.Pixels).Data;
}

inline QByteArray BmpFile(const TBmpLayout& s) {
  const QByteArray dib = Dib(s);
  // 14 bytes of file header, 40 of DIB header and 4 per colour: a table of 4 gives 70.
  const int64_t offset = s.PixelOffset >= 0 ? s.PixelOffset : 14 + 40 + 4 * s.Table.size();
  TBytes b;
  b.U8('B').U8('M').U32(uint32_t(14 + dib.size())).U32(0).U32(uint32_t(offset));
  return b.Raw(dib).Data;
}

// A metafile written record by record; the records take their parameters in file order.
class TMetaFileWriter {
public:
  TMetaFileWriter& Record(int function, std::initializer_list<int> words) {
    TBytes params;
    for (const int w : words) params.U16(w);
    return Record(function, params.Data);
  }
  // The size is in 16-bit words and includes the 3 words of size and function. An odd byte count
  // is rounded up and padded with a zero: 5 bytes of parameters make 3 + 3 = 6 words.
  TMetaFileWriter& Record(int function, const QByteArray& params) {
    TBytes r;
    r.U32(uint32_t(3 + (params.size() + 1) / 2)).U16(function).Raw(params);
    if (params.size() % 2) r.U8(0);
    Records.append(r.Data);
    return *this;
  }
  // Appended without a size, function or padding, so the caller answers for the whole record.
  TMetaFileWriter& Raw(const QByteArray& bytes) {
    Records.append(bytes);
    return *this;
  }

  // Metafile records store most parameters in the reverse order of the call, hence y before x here
  // and bottom, right, top, left for the shapes.
  TMetaFileWriter& WindowOrg(int x, int y) { return Record(0x020B, {y, x}); }
  TMetaFileWriter& WindowExt(int x, int y) { return Record(0x020C, {y, x}); }
  TMetaFileWriter& MapMode(int mode) { return Record(0x0103, {mode}); }
  TMetaFileWriter& Pen(int style, int width, QRgb c) {
    // U16 keeps the low word, so the colour is passed whole first and then shifted for its high
    // word.
    return Record(0x02FA, {style, width, 0, Colour(c), Colour(c) >> 16});
  }
  TMetaFileWriter& Brush(int style, QRgb c, int hatch = 0) {
    return Record(0x02FC, {style, Colour(c), Colour(c) >> 16, hatch});
  }
  TMetaFileWriter& Font(int height, const QByteArray& face, int weight = 400) {
    TBytes p;
    p.U16(height).U16(0).U16(0).U16(0).U16(weight).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
    // The face name needs its closing zero; Record adds a further byte if the length is then odd.
    return Record(0x02FB, p.Raw(face).U8(0).Data);
  }
  TMetaFileWriter& Select(int index) { return Record(0x012D, {index}); }
  TMetaFileWriter& Delete(int index) { return Record(0x01F0, {index}); }
  TMetaFileWriter& TextColour(QRgb c) { return Record(0x0209, {Colour(c), Colour(c) >> 16}); }
  TMetaFileWriter& BkMode(int mode) { return Record(0x0102, {mode}); }
  TMetaFileWriter& Rectangle(int l, int t, int r, int b) { return Record(0x041B, {b, r, t, l}); }
  TMetaFileWriter& Ellipse(int l, int t, int r, int b) { return Record(0x0418, {b, r, t, l}); }
  TMetaFileWriter& Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return Record(0x0817, {y2, x2, y1, x1, b, r, t, l});
  }
  TMetaFileWriter& Polygon(const std::vector<QPoint>& points) {
    TBytes p;
    p.U16(int(points.size()));
    for (const QPoint& q : points) p.U16(q.x()).U16(q.y());
    return Record(0x0324, p.Data);
  }
  TMetaFileWriter& TextOut(int x, int y, const QByteArray& text) {
    TBytes p;
    p.U16(int(text.size())).Raw(text);
    // The coordinates after the text must start on a word boundary, so odd text gets a filler byte
    // that the count leaves out.
    if (text.size() % 2) p.U8(0);
    return Record(0x0521, p.U16(y).U16(x).Data);
  }
  TMetaFileWriter& IntersectClip(int l, int t, int r, int b) { return Record(0x0416, {b, r, t, l}); }
  TMetaFileWriter& SaveDC() { return Record(0x001E, QByteArray()); }
  TMetaFileWriter& RestoreDC(int saved) { return Record(0x0127, {saved}); }
  // StretchDIB of the whole DIB onto (x, y, w, h), SRCCOPY.
  TMetaFileWriter& StretchDib(int x, int y, int w, int h, int dibWidth, int dibHeight, const QByteArray& dib) {
    TBytes p;
    // Source height and width come first, with the source origin at 0, 0; then the destination as
    // height, width, y, x.
    p.U32(0x00CC0020).U16(0).U16(dibHeight).U16(dibWidth).U16(0).U16(0).U16(h).U16(w).U16(y).U16(x);
    return Record(0x0F43, p.Raw(dib).Data);
  }

  // The metafile: the placeable header with box (left, top, right, bottom) when placeable, the 18-byte
  // header, the records and the end record.
  QByteArray Bytes(bool placeable = false, std::initializer_list<int> box = {0, 0, 92, 92}, int inch = 96,
                   int objects = 4) const {
    // Works on a copy, so the end record never enters Records and one writer can give several
    // files, with and without the placeable header.
    QByteArray records = Records;
    records.append(TBytes().U32(3).U16(0).Data);
    TBytes b;
    if (placeable) {
      b.U32(0x9AC6CDD7).U16(0);
      for (const int v : box) b.U16(v);
      b.U16(inch).U32(0).U16(0);
    }
    // The size covers these 9 words and the records, but not the placeable header: with the end
    // record alone it is 9 + 3 = 12.
    b.U16(2).U16(9).U16(0x0300).U32(uint32_t(9 + records.size() / 2)).U16(objects).U32(0).U16(0);
    return b.Raw(records).Data;
  }

private:
  // 00BBGGRR
  static int Colour(QRgb c) { return qRed(c) | qGreen(c) << 8 | qBlue(c) << 16; }
  QByteArray Records;
};
