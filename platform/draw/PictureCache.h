#pragma once
// Pictures loaded from files, shared: every object showing one file holds the same pixels, so
// twenty copies of a large logo cost one. The decoded pixels of all pictures in use together
// stay within a budget (MaxLivePixels); a picture that would go past it is refused as too large.

#include "platform/draw/Picture.h"

#include <QDateTime>
#include <QString>
#include <list>

class TPictureCache {
public:
  static TPictureCache& Program();

  // Four pictures of the largest size a picture may have (1 GB of pixels).
  static constexpr int64_t DefaultMaxLivePixels = 4 * MaxPicturePixels;
  static constexpr int MaxEntries = 32;
  int64_t MaxLivePixels = DefaultMaxLivePixels;

  // The picture of the file as it is now on disk: shared with earlier loads of it while the
  // file is unchanged, read again when it changed.
  TPicture Load(const QString& path);
  void Clear() { Entries.clear(); }

private:
  struct TEntry {
    QString Path;
    qint64 Size = 0;
    QDateTime Modified;
    TPicture Picture;
  };
  int64_t PixelsInUse() const;
  void Keep(TEntry entry);

  std::list<TEntry> Entries;  // the latest first
};
