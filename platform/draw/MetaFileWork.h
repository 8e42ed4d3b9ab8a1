#pragma once
// What playing a metafile costs, counted from its records without drawing them, and the bounds a
// picture must keep: a crafted file of millions of polygons, text records or nested saved
// states would take gigabytes or minutes for one label, and a sheet repeats it. Clip art, logos
// and drawings exported by real programs stay far below every bound.

#include "platform/draw/MetaFile.h"

#include <cstdint>

struct TMetaFileWork {
  int64_t Records = 0;
  int64_t Points = 0;       // of lines and shapes
  int64_t TextRecords = 0;  // each lays out its text with a font
  int64_t Characters = 0;
  int Depth = 0;  // the deepest nesting of saved states

  static constexpr int64_t MaxRecords = 1000000;
  static constexpr int64_t MaxPoints = 500000;
  static constexpr int64_t MaxTextRecords = 20000;
  static constexpr int64_t MaxCharacters = 500000;
  static constexpr int MaxDepth = 256;

  static TMetaFileWork Of(const TMetaFile& metaFile);
  bool WithinBounds() const;
};
