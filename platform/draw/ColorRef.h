/*
 * Packs and unpacks colours with red in the low byte, the reverse of Qt's QRgb, so values must
 * pass through the conversions here.
 */
#pragma once
// Colours as the label files hold them: 32-bit 00BBGGRR.

#include <QColor>
#include <cstdint>

using TColorRef = uint32_t;

// Masking stops spills between channels: 256 becomes 0.
constexpr TColorRef RGB(int r, int g, int b) {
  return TColorRef(r & 0xFF) | (TColorRef(g & 0xFF) << 8) | (TColorRef(b & 0xFF) << 16);
}
constexpr int GetRValue(TColorRef c) { return int(c & 0xFF); }
constexpr int GetGValue(TColorRef c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(TColorRef c) { return int((c >> 16) & 0xFF); }

inline QColor ToQColor(TColorRef c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline TColorRef FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
