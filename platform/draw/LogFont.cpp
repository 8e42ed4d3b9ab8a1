/*
 * Moves the font record to and from a stream field by field and converts its face name between the
 * fixed byte array and a QString. Read and Write must keep the same order and widths, as these are
 * the stored layout: five 16-bit values, eight bytes and the 32-byte name make 50.
 */
#include "platform/draw/LogFont.h"

#include "stream/StoredText.h"
#include "stream/Stream.h"

#include <cstring>

QString TLogFont::FaceName() const {
  // A name read from a stream may fill all 32 bytes with no zero, so the search for its end is
  // bounded.
  return FromStoredText(QByteArray(lfFaceName, int(strnlen(lfFaceName, LF_FACESIZE))));
}

void TLogFont::SetFaceName(const QString& name) {
  const QByteArray bytes = ToStoredText(name, LF_FACESIZE - 1);
  // Clearing the whole array first ends the name with a zero and removes the tail of a longer
  // earlier name, which would otherwise be written out and upset operator==.
  std::memset(lfFaceName, 0, LF_FACESIZE);
  std::memcpy(lfFaceName, bytes.constData(), size_t(bytes.size()));
}

void TLogFont::Read(TStream& s) {
  lfHeight = s.ReadInt("lfHeight");
  lfWidth = s.ReadInt("lfWidth");
  lfEscapement = s.ReadInt("lfEscapement");
  lfOrientation = s.ReadInt("lfOrientation");
  lfWeight = s.ReadInt("lfWeight");
  lfItalic = s.ReadByte("lfItalic");
  lfUnderline = s.ReadByte("lfUnderline");
  lfStrikeOut = s.ReadByte("lfStrikeOut");
  lfCharSet = s.ReadByte("lfCharSet");
  lfOutPrecision = s.ReadByte("lfOutPrecision");
  lfClipPrecision = s.ReadByte("lfClipPrecision");
  lfQuality = s.ReadByte("lfQuality");
  lfPitchAndFamily = s.ReadByte("lfPitchAndFamily");
  s.Read(lfFaceName, LF_FACESIZE);
  s.Note("lfFaceName", FaceName());
}

void TLogFont::Write(TStream& s) const {
  s.WriteInt(lfHeight);
  s.WriteInt(lfWidth);
  s.WriteInt(lfEscapement);
  s.WriteInt(lfOrientation);
  s.WriteInt(lfWeight);
  s.WriteByte(lfItalic);
  s.WriteByte(lfUnderline);
  s.WriteByte(lfStrikeOut);
  s.WriteByte(lfCharSet);
  s.WriteByte(lfOutPrecision);
  s.WriteByte(lfClipPrecision);
  s.WriteByte(lfQuality);
  s.WriteByte(lfPitchAndFamily);
  s.Write(lfFaceName, LF_FACESIZE);
}
