#pragma once
// The creation attributes of a window object, as its stream record holds them.

#include <QString>
#include <cstdint>

// Window style bits the program's windows use.
constexpr int32_t WS_CHILD = 0x40000000;
constexpr int32_t WS_MINIMIZE = 0x20000000;
constexpr int32_t WS_VISIBLE = 0x10000000;
constexpr int32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr int32_t WS_MAXIMIZE = 0x01000000;
constexpr int32_t WS_BORDER = 0x00800000;
constexpr int32_t WS_THICKFRAME = 0x00040000;

struct TWindowAttr {
  QString Title;  // null: absent
  int32_t Style = 0;
  int32_t ExStyle = 0;
  int16_t X = 0;  // outer rectangle; a child's in its parent's client coordinates
  int16_t Y = 0;
  int16_t W = 0;
  int16_t H = 0;
  uint32_t Param = 0;  // creation parameter, stored as it stands
  int16_t Id = 0;      // child id

  bool operator==(const TWindowAttr&) const = default;
};
