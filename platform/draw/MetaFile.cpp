#include "platform/draw/MetaFile.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>

namespace {

TMetaFile Failed(TMetaFileError error) {
  TMetaFile metaFile;
  metaFile.Error = error;
  return metaFile;
}

TMetaHeader HeaderAt(const TByteView& data, int64_t at) {
  TMetaHeader h;
  h.Type = data.U16(at);
  h.HeaderSize = data.U16(at + 2);
  h.Version = data.U16(at + 4);
  h.Size = data.U32(at + 6);
  h.NumberOfObjects = data.U16(at + 10);
  h.MaxRecord = data.U32(at + 12);
  h.NumberOfMembers = data.U16(at + 16);
  return h;
}

bool PlainHeaderAt(const TByteView& data, int64_t at) {
  const uint16_t type = data.U16(at);
  return data.Has(at, MetaHeaderSize) && (type == 1 || type == 2) && data.U16(at + 2) == MetaHeaderSize / 2;
}

// The placeable header's box, left, top, right, bottom, as signed 16-bit values; a box that holds
// nothing would leave the picture without a size, so the plain box stands in for it.
void ReadPlaceable(const TByteView& data, TMetaFile& metaFile) {
  metaFile.Placeable = true;
  const TRect box{data.I16(6), data.I16(8), data.I16(10), data.I16(12)};
  if (box.Width() != 0 && box.Height() != 0) metaFile.Bounds = box;
  metaFile.UnitsPerInch = data.U16(14);
}

}  // namespace

bool TMetaFile::Recognise(const QByteArray& bytes) {
  const TByteView data(bytes);
  return data.U8(0) == (PlaceableKey & 0xFF) || PlainHeaderAt(data, 0);
}

TMetaFile TMetaFile::ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failed(TMetaFileError::Unreadable);
  return FromBytes(file.readAll());
}

// A first byte of D7 hex marks the placeable header, as the old program took it.
TMetaFile TMetaFile::FromBytes(const QByteArray& bytes) {
  const TByteView data(bytes);
  TMetaFile metaFile;
  int64_t at = 0;
  if (data.U8(0) == (PlaceableKey & 0xFF)) {
    if (!data.Has(0, PlaceableHeaderSize)) return Failed(TMetaFileError::Truncated);
    ReadPlaceable(data, metaFile);
    at = PlaceableHeaderSize;
  }
  if (!PlainHeaderAt(data, at)) return Failed(TMetaFileError::NotMetaFile);
  metaFile.Header = HeaderAt(data, at);
  // Writers disagree on the header's size (one common library counts the placeable header in it,
  // some leave it 0): every reader plays the records to the end-of-file record or to the end of
  // the bytes, and so does this one.
  metaFile.Bits = bytes.mid(qsizetype(at));
  metaFile.Error = TMetaFileError::None;
  return metaFile;
}

TByteView TMetaFile::Records() const { return TByteView(Bits).Mid(2 * int64_t(Header.HeaderSize), -1); }

double TMetaFile::AspectRatio(int frameX, int frameY) const {
  const double width = std::abs(Bounds.Width()) - 2.0 * frameX;
  const double height = std::abs(Bounds.Height()) - 2.0 * frameY;
  if (width > 0 && height > 0) return height / width;
  return double(std::abs(Bounds.Height())) / std::abs(Bounds.Width());
}

QSize TMetaFile::NaturalSize(int pixelsPerInchX, int pixelsPerInchY) const {
  if (!Placeable) return QSize(DefaultMetaFileBox, DefaultMetaFileBox);
  const int64_t w = std::abs(Bounds.Width());
  const int64_t h = std::abs(Bounds.Height());
  if (UnitsPerInch == 0) return QSize(int(w), int(h));
  const auto pixels = [this](int64_t units, int dpi) {
    return std::max<int64_t>(1, (units * dpi + UnitsPerInch / 2) / UnitsPerInch);
  };
  return QSize(int(pixels(w, pixelsPerInchX)), int(pixels(h, pixelsPerInchY)));
}
