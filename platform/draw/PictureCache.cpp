/*
 * Serves pictures by absolute path, from a list ordered by last use when size and modification
 * time still match, otherwise from disk. A fresh read must fit the pixel budget before it is kept,
 * and the entry at the back falls out once MaxEntries is passed.
 */
#include "platform/draw/PictureCache.h"

#include <QFileInfo>

namespace {

// The width is widened first, so 50000 x 50000 gives 2,500,000,000 rather than overflowing an int.
int64_t Pixels(const TPicture& picture) { return int64_t(picture.Image().width()) * picture.Image().height(); }

}  // namespace

TPictureCache& TPictureCache::Program() {
  static TPictureCache cache;
  return cache;
}

TPicture TPictureCache::Load(const QString& path) {
  const QFileInfo info(path);
  const QString key = info.absoluteFilePath();
  for (auto it = Entries.begin(); it != Entries.end(); ++it) {
    if (it->Path != key) continue;
    if (it->Size == info.size() && it->Modified == info.lastModified()) {
      // Splicing relinks the node without copying it, so the entry is now the front one.
      Entries.splice(Entries.begin(), Entries, it);
      return Entries.front().Picture;
    }
    // Erasing ends the iterator's life, so the loop must stop here.
    Entries.erase(it);
    break;
  }
  TPicture picture = TPicture::ReadFile(path);
  if (picture.IsNull()) return picture;  // a missing file is looked for again next time
  if (PixelsInUse() + Pixels(picture) > MaxLivePixels) return TPicture::Refused(TPictureError::TooLarge);
  Keep({key, info.size(), info.lastModified(), picture});
  return picture;
}

// Pixels held by some object besides the cache; those only the cache holds cost nothing more.
int64_t TPictureCache::PixelsInUse() const {
  int64_t sum = 0;
  for (const TEntry& entry : Entries)
    if (!entry.Picture.Image().isDetached()) sum += Pixels(entry.Picture);
  return sum;
}

void TPictureCache::Keep(TEntry entry) {
  Entries.push_front(std::move(entry));
  while (int(Entries.size()) > MaxEntries) Entries.pop_back();
}
