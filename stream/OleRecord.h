#pragma once
// The fields an OLE object stores after its label object record: a version (1; 0 in early files,
// which always hold data), whether OLE data follows (versions above 0 only), then the OLE 1.0
// data (stream/OleData.h) with nothing around it. A record is written back with the version it
// was read with, so a file opened and saved again is unchanged.

#include "stream/OleData.h"

#include <cstdint>

class TOleRecord {
public:
  TOleRecord() = default;
  explicit TOleRecord(TStream& s);
  void Store(TStream& s) const;

  int16_t Version = 1;
  bool HasData = false;
  TOleData Data;  // when HasData
};
