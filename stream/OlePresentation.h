#pragma once
// The presentation object of OLE 1.0 data: the picture a container draws for an object. Its
// header (version, format id 5 and a class name) says what follows: "METAFILEPICT", "BITMAP"
// and "DIB" give a size in 0.01 mm and the picture; any other class is clipboard data of a
// standard format or of a registered one named by a string. Format id 0 means no presentation.
// Fields are kept as read, reserved ones included, so the object is written back unchanged.

#include "stream/OleString.h"

#include <QByteArray>
#include <QSize>
#include <array>
#include <cstdint>

// OLEVersion as the OLE 1.0 library wrote it; readers ignore it, so any value read is kept.
constexpr uint32_t OleVersion1 = 0x0501;

// Format ids of the object header and of the presentation header.
enum : uint32_t {
  OleFormatNone = 0,          // presentation: none follows
  OleFormatLinked = 1,        // object: linked
  OleFormatEmbedded = 2,      // object: embedded
  OleFormatStatic = 3,        // object: a picture only; its header is a presentation's
  OleFormatPresentation = 5,  // presentation: its class name follows
};

// Standard clipboard formats that name pictures in a generic presentation.
enum : uint32_t { OleCfBitmap = 2, OleCfMetaFilePict = 3, OleCfDib = 8 };

// What the header says follows it.
enum class TOlePresentationKind { None, MetaFile, Bitmap, Dib, StandardFormat, RegisteredFormat };

// What Data holds, for whoever draws it.
enum class TOlePictureFormat { None, MetaFile, Bitmap16, Dib, Other };

class TOlePresentation {
public:
  TOlePresentation() = default;  // no presentation
  // The presentation's fields go to the observer under name.
  TOlePresentation(TStream& s, const char* name);
  void Store(TStream& s) const;
  // From the class name on, for a static object whose header has been read as the object's.
  void ReadBody(TStream& s);
  void StoreBody(TStream& s) const;

  // A DIB presentation (BITMAPINFOHEADER, colour table, bits) whose picture is hiMetric in 0.01 mm.
  static TOlePresentation MakeDib(const QByteArray& dib, const QSize& hiMetric);

  TOlePresentationKind Kind() const;
  TOlePictureFormat PictureFormat() const;
  // The picture's size in 0.01 mm from Width and Height (stored negated); empty for the
  // generic kinds, which carry no size.
  QSize Extent() const;
  // The standard kinds: a size, then the picture.
  bool HasSize() const;

  uint32_t OleVersion = OleVersion1;
  uint32_t FormatId = OleFormatNone;
  TOleString ClassName;
  int32_t Width = 0;
  int32_t Height = 0;
  // Metafile: the 16-bit METAFILEPICT that preceded the records in memory (mapping mode, x and y
  // extent, handle); readers ignore it.
  std::array<uint16_t, 4> MetaFileReserved{};
  uint32_t ClipboardFormat = 0;  // generic kinds: a standard format, 0 for a registered one
  QByteArray FormatName;         // registered format: its name as stored (a length-prefixed string)
  QByteArray Data;               // metafile records, Bitmap16, DIB, or the clipboard data

private:
  void ReadStandard(TStream& s);
  void ReadGeneric(TStream& s);
  void StoreStandard(TStream& s) const;
  void StoreGeneric(TStream& s) const;
  QString FormatNameText() const;
};
