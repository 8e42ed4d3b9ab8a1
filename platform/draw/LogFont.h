#pragma once
// The 50-byte LOGFONT record that label files store for every text kind, in screen pixels.

#include <QString>
#include <cstdint>

class TStream;

constexpr int LF_FACESIZE = 32;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct TLogFont {
  int16_t lfHeight = 0;  // negative: character height; positive: cell height
  int16_t lfWidth = 0;
  int16_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  int16_t lfOrientation = 0;
  int16_t lfWeight = FW_NORMAL;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};  // zero-terminated, Windows-1252

  QString FaceName() const;
  void SetFaceName(const QString& name);  // cut to 31 characters

  void Read(TStream& s);  // exactly 50 bytes
  void Write(TStream& s) const;

  bool operator==(const TLogFont&) const = default;
};
