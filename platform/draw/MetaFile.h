#pragma once
// A Windows metafile in memory: the optional 22-byte placeable header with its bounding box, the 18-byte
// metafile header and the records behind it. Read from a file or from bytes (embedded objects carry
// metafile presentations). The header's size is not trusted: the records run to the end-of-file record
// or the end of the bytes; only bytes with no room for the header are refused.

#include "platform/draw/ByteView.h"
#include "platform/draw/GdiObjects.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdint>

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderSize = 22;
constexpr int MetaHeaderSize = 18;
// The box a metafile without a placeable header is taken to fill.
constexpr int DefaultMetaFileBox = 92;

struct TMetaHeader {
  uint16_t Type = 0;        // 1 in memory, 2 on disk
  uint16_t HeaderSize = 0;  // in 16-bit words: 9
  uint16_t Version = 0;
  uint32_t Size = 0;  // the whole metafile in 16-bit words
  uint16_t NumberOfObjects = 0;
  uint32_t MaxRecord = 0;
  uint16_t NumberOfMembers = 0;
};

enum class TMetaFileError { None, Unreadable, NotMetaFile, Truncated };

struct TMetaFile {
  static TMetaFile ReadFile(const QString& path);
  static TMetaFile FromBytes(const QByteArray& bytes);
  // Whether bytes (the first 22 or more of a file) begin a metafile, with or without a placeable header.
  static bool Recognise(const QByteArray& bytes);

  bool IsNull() const { return Error != TMetaFileError::None; }
  TMetaFileError Error = TMetaFileError::Unreadable;
  TMetaHeader Header;
  bool Placeable = false;
  // The picture's box in its own logical units: the placeable header's (when it is not empty), else
  // 0, 0, 92, 92. A caller that knows better (an embedded object's extent) may set it.
  TRect Bounds{0, 0, DefaultMetaFileBox, DefaultMetaFileBox};
  uint16_t UnitsPerInch = 0;  // the placeable header's; 0 without one
  QByteArray Bits;            // the metafile from its own header to the end of the bytes

  // The records, as the player walks them: from the end of the header to the end of Bits.
  TByteView Records() const;
  // Height over width of a new metafile object's picture, from the box less the object's frame
  // thickness fx, fy on each side, as label files store it; the plain ratio of the box where the frame
  // would leave nothing.
  double AspectRatio(int frameX, int frameY) const;
  // The picture's natural size in pixels at the given resolution: the bounding box at UnitsPerInch, or
  // 92 x 92 without a placeable header.
  QSize NaturalSize(int pixelsPerInchX, int pixelsPerInchY) const;
};
