/*
 * Reads and writes the record around TOleData; when the version or the flag cannot be read, Data
 * keeps its defaults and Status tells.
 */
#include "stream/OleRecord.h"

TOleRecord::TOleRecord(TStream& s) {
  Version = s.ReadInt("version");
  HasData = Version > 0 ? s.ReadBool("HasData") : true;
  if (HasData && s.Status == stOk) Data = TOleData(s, "OleData");
}

void TOleRecord::Store(TStream& s) const {
  // Version 0 cannot say that no data follows.
  const int16_t version = Version > 0 || HasData ? Version : int16_t(1);
  s.WriteInt(version);
  if (version > 0) s.WriteBool(HasData);
  if (HasData) Data.Store(s);
}
