/*
 * Adds up what playing a metafile would cost by stepping from record to record and reading just
 * their counts. Each record's parameters go to a helper that raises the shared tally and tracks
 * the current nesting of saved states. The bounds are tested before each step, so a tally that
 * exceeds one covers only the records walked so far.
 */
#include "platform/draw/MetaFileWork.h"

#include <algorithm>

namespace {

enum : uint16_t {
  SaveDc = 0x001E,
  RestoreDc = 0x0127,
  LineTo = 0x0213,
  Polygon = 0x0324,
  Polyline = 0x0325,
  TextOut = 0x0521,
  PolyPolygon = 0x0538,
  ExtTextOut = 0x0A32,
};
constexpr int RecordHeaderSize = 6;

void Count(TMetaFileWork& work, uint16_t function, const TByteView& params, int& depth) {
  switch (function) {
    case SaveDc: work.Depth = std::max(work.Depth, ++depth); break;
    case RestoreDc: {
      const int saved = params.I16(0);
      // A positive argument is a state number counted from 1: restoring state 2 at depth 3 leaves
      // depth 1. The outer min keeps a number above the current depth from raising it.
      depth = saved < 0 ? std::max(0, depth + 1 + saved) : std::min(depth, std::max(0, saved - 1));
      break;
    }
    case LineTo: ++work.Points; break;
    case Polygon:
    case Polyline: work.Points += std::max<int>(0, params.I16(0)); break;
    case PolyPolygon: {
      const int polygons = params.U16(0);
      // The point counts follow as 16-bit values at offsets 2, 4, 6 and so on; the walk stops
      // where the record ends, whatever number of polygons it claims.
      for (int i = 0; i < polygons && params.Has(2 + 2 * int64_t(i), 2); ++i) work.Points += params.U16(2 + 2 * i);
      break;
    }
    case TextOut:
      ++work.TextRecords;
      work.Characters += std::max<int>(0, params.I16(0));
      break;
    case ExtTextOut:
      ++work.TextRecords;
      work.Characters += std::max<int>(0, params.I16(4));
      break;
    default: break;
  }
}

}  // namespace

TMetaFileWork TMetaFileWork::Of(const TMetaFile& metaFile) {
  TMetaFileWork work;
  if (metaFile.IsNull()) return work;
  const TByteView records = metaFile.Records();
  int depth = 0;
  // Walked as the player walks them, and no further than a bound shows it is too much.
  for (int64_t at = 0; records.Has(at, RecordHeaderSize) && work.WithinBounds(); ++work.Records) {
    const int64_t length = 2 * int64_t(records.U32(at));
    const uint16_t function = records.U16(at + 4);
    // Sizes are in 16-bit words, so 3 is the smallest valid one. A size of 0 would never advance,
    // and function 0 marks the end.
    if (length < RecordHeaderSize || !records.Has(at, length) || function == 0) break;
    Count(work, function, records.Mid(at + RecordHeaderSize, length - RecordHeaderSize), depth);
    at += length;
  }
  return work;
}

bool TMetaFileWork::WithinBounds() const {
  return Records <= MaxRecords && Points <= MaxPoints && TextRecords <= MaxTextRecords && Characters <= MaxCharacters &&
         Depth <= MaxDepth;
}
