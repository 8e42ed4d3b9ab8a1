/*
 * Reads, builds and writes a presentation in one of two layouts, sized or generic. Kind() works
 * the answer out anew from FormatId, ClassName and ClipboardFormat on each call, and HasSize()
 * sends both ReadBody and StoreBody down the matching branch. Changing one of those fields can
 * therefore change the layout that Store writes. PictureFormat() and Extent() rest on the same
 * answer when the picture is to be drawn.
 */
#include "stream/OlePresentation.h"

#include <cstdlib>
#include <limits>

namespace {

// The metafile's size counts the METAFILEPICT that precedes its records.
constexpr uint32_t MetaFilePictSize = 8;
constexpr const char* MetaFileReservedNames[] = {"Reserved1", "Reserved2", "Reserved3", "Reserved4"};

// std::abs of the lowest int32_t overflows, so -2147483648 gives 2147483647 instead.
int32_t Magnitude(int32_t v) {
  return v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(v);
}

}  // namespace

TOlePresentation::TOlePresentation(TStream& s, const char* name) {
  TStreamLevel level(s, name);
  OleVersion = ReadOleLong(s, "OLEVersion");
  FormatId = ReadOleLong(s, "FormatID");
  if (FormatId == OleFormatNone || s.Status != stOk) return;
  // Static objects' id 3 is met inside presentations too; both are followed by a class name.
  if (FormatId == OleFormatPresentation || FormatId == OleFormatStatic)
    ReadBody(s);
  else
    OleFormatError(s);
}

// FormatId must be set before this call and ClassName read before HasSize(), since Kind() needs
// both. ClipboardFormat is not yet known here, but it only tells the two generic kinds apart, so
// it cannot alter the choice.
void TOlePresentation::ReadBody(TStream& s) {
  ClassName = TOleString(s, "ClassName");
  if (HasSize())
    ReadStandard(s);
  else
    ReadGeneric(s);
}

void TOlePresentation::ReadStandard(TStream& s) {
  Width = s.ReadLong("Width");
  Height = s.ReadLong("Height");
  uint32_t size = ReadOleLong(s, "PresentationDataSize");
  if (Kind() == TOlePresentationKind::MetaFile) {
    // A size under 8 would wrap in the subtraction below: 5 - 8 gives 4294967293. A stated 108
    // leaves 100 bytes for Data. After an earlier read failure size is 0 and ends here too, but
    // the first error stands.
    if (size < MetaFilePictSize) return OleFormatError(s);
    for (size_t i = 0; i < MetaFileReserved.size(); ++i) MetaFileReserved[i] = s.ReadWord(MetaFileReservedNames[i]);
    size -= MetaFilePictSize;
  }
  Data = ReadOleBytes(s, size);
}

void TOlePresentation::ReadGeneric(TStream& s) {
  ClipboardFormat = ReadOleLong(s, "ClipboardFormat");
  if (ClipboardFormat == 0) {
    FormatName = ReadOleBytes(s, ReadOleLong(s, "StringFormatDataSize"));
    s.Note("StringFormatData", FormatNameText());
  }
  Data = ReadOleBytes(s, ReadOleLong(s, "PresentationDataSize"));
}

void TOlePresentation::Store(TStream& s) const {
  WriteOleLong(s, OleVersion);
  WriteOleLong(s, FormatId);
  if (FormatId != OleFormatNone) StoreBody(s);
}

void TOlePresentation::StoreBody(TStream& s) const {
  ClassName.Store(s);
  if (HasSize())
    StoreStandard(s);
  else
    StoreGeneric(s);
}

void TOlePresentation::StoreStandard(TStream& s) const {
  s.WriteLong(Width);
  s.WriteLong(Height);
  const bool metaFile = Kind() == TOlePresentationKind::MetaFile;
  // Puts back the 8 that ReadStandard took off, so 100 bytes of records are stated as 108.
  WriteOleLong(s, uint32_t(Data.size()) + (metaFile ? MetaFilePictSize : 0));
  if (metaFile)
    for (const uint16_t word : MetaFileReserved) s.WriteWord(word);
  s.WriteBytes(Data);
}

void TOlePresentation::StoreGeneric(TStream& s) const {
  WriteOleLong(s, ClipboardFormat);
  if (ClipboardFormat == 0) {
    WriteOleLong(s, uint32_t(FormatName.size()));
    s.WriteBytes(FormatName);
  }
  WriteOleLong(s, uint32_t(Data.size()));
  s.WriteBytes(Data);
}

TOlePresentation TOlePresentation::MakeDib(const QByteArray& dib, const QSize& hiMetric) {
  TOlePresentation presentation;
  presentation.FormatId = OleFormatPresentation;
  presentation.ClassName = TOleString("DIB");
  presentation.Width = hiMetric.width();
  // A height of 1000 is stored as -1000, and Extent() returns it as 1000.
  presentation.Height = -hiMetric.height();
  presentation.Data = dib;
  return presentation;
}

TOlePresentationKind TOlePresentation::Kind() const {
  if (FormatId == OleFormatNone) return TOlePresentationKind::None;
  const QString name = ClassName.Text();
  if (name == "METAFILEPICT") return TOlePresentationKind::MetaFile;
  if (name == "BITMAP") return TOlePresentationKind::Bitmap;
  if (name == "DIB") return TOlePresentationKind::Dib;
  return ClipboardFormat != 0 ? TOlePresentationKind::StandardFormat : TOlePresentationKind::RegisteredFormat;
}

TOlePictureFormat TOlePresentation::PictureFormat() const {
  switch (Kind()) {
    case TOlePresentationKind::None: return TOlePictureFormat::None;
    case TOlePresentationKind::MetaFile: return TOlePictureFormat::MetaFile;
    case TOlePresentationKind::Bitmap: return TOlePictureFormat::Bitmap16;
    case TOlePresentationKind::Dib: return TOlePictureFormat::Dib;
    case TOlePresentationKind::StandardFormat: break;
    case TOlePresentationKind::RegisteredFormat: return TOlePictureFormat::Other;
  }
  // Only StandardFormat gets here. A ClipboardFormat of 8 is reported as a DIB, just like class
  // "DIB", though HasSize() stays false for it and Extent() empty.
  switch (ClipboardFormat) {
    case OleCfMetaFilePict: return TOlePictureFormat::MetaFile;
    case OleCfBitmap: return TOlePictureFormat::Bitmap16;
    case OleCfDib: return TOlePictureFormat::Dib;
    default: return TOlePictureFormat::Other;
  }
}

bool TOlePresentation::HasSize() const {
  const TOlePresentationKind kind = Kind();
  return kind == TOlePresentationKind::MetaFile || kind == TOlePresentationKind::Bitmap ||
         kind == TOlePresentationKind::Dib;
}

QSize TOlePresentation::Extent() const { return HasSize() ? QSize(Magnitude(Width), Magnitude(Height)) : QSize(); }

QString TOlePresentation::FormatNameText() const {
  // The name is a length-prefixed string of its own inside the counted bytes; when the inner
  // length does not fit, the bytes are taken as the characters.
  if (FormatName.size() >= 4) {
    // Unsigned bytes keep a value of 0x80 or more from sign-extending into the length. Ten bytes
    // starting 06 00 00 00 match, as 10 - 4 is 6, and the name is the last six.
    const auto* b = reinterpret_cast<const uchar*>(FormatName.constData());
    const uint32_t inner = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    if (inner == uint32_t(FormatName.size() - 4)) return TOleString::FromBytes(FormatName.mid(4)).Text();
  }
  return TOleString::FromBytes(FormatName).Text();
}
