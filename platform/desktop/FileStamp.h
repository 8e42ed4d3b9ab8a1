#pragma once
// What a file on disk was when the program last read or wrote it: its size, its time of change
// and its identity. Another program that saved it since (written in place or renamed over it)
// leaves a different stamp, so the program can ask before saving over that work.

#include <QString>
#include <cstdint>

struct TFileStamp {
  bool Exists = false;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  uint64_t Device = 0;
  uint64_t Inode = 0;

  static TFileStamp Of(const QString& path);
  bool operator==(const TFileStamp&) const = default;
};
