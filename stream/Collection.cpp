/*
 * Holds an owning list of streamable objects and moves it to and from a stream. The loading
 * constructor and Store must keep the same order: Count, Limit, Delta, then the items. Limit is
 * only a recorded capacity; the vector's real size is Count().
 */
#include "stream/Collection.h"

#include "stream/StreamRegistry.h"

#include <algorithm>

TCollection::TCollection(int16_t limit, int16_t delta)
    : Limit(int16_t(std::clamp<int>(limit, 0, MaxCollectionSize))), Delta(delta) {}

TCollection::TCollection(TStream& s) {
  const int16_t count = s.ReadInt("Count");
  Limit = s.ReadInt("Limit");
  Delta = s.ReadInt("Delta");
  // Checked before reserve and the loop, so a bad count neither allocates nor reads items.
  if (count < 0 || count > MaxCollectionSize) {
    s.Error(stReadError, erCountOutOfRange);
    return;
  }
  Items.reserve(size_t(count));
  TStreamList items(s, "items");
  for (int i = 0; i < count; ++i) {
    auto item = s.Get();
    // A null item while the status is still stOk is an empty slot and is kept.
    if (s.Status != stOk && !item) break;  // what was built so far stays
    Items.push_back(std::move(item));
  }
}

void TCollection::Store(TStream& s) {
  s.WriteInt(int16_t(Count()));
  s.WriteInt(Limit);
  s.WriteInt(Delta);
  for (const auto& item : Items) s.Put(item.get());
}

TStreamable* TCollection::At(int index) const {
  return index >= 0 && index < Count() ? Items[size_t(index)].get() : nullptr;
}

// Compares addresses, not contents; null finds the first empty slot.
int TCollection::IndexOf(const TStreamable* item) const {
  auto it = std::find_if(Items.begin(), Items.end(), [item](const auto& p) { return p.get() == item; });
  return it == Items.end() ? -1 : int(it - Items.begin());
}

bool TCollection::Insert(std::unique_ptr<TStreamable> item) {
  if (Count() >= MaxCollectionSize) return false;
  // With 10 items and Limit 10, a Delta of 5 gives 15 and a Delta of 0 gives 11.
  if (Count() >= Limit) {
    // A full table grows by Delta; with no usable Delta it still takes the item.
    const int grown = std::max(Limit + std::max<int>(Delta, 0), Count() + 1);
    Limit = int16_t(std::min(grown, MaxCollectionSize));
  }
  Items.push_back(std::move(item));
  return true;
}

// After the swap the parameter holds the old item. When the index is out of range, the item passed
// in is destroyed.
std::unique_ptr<TStreamable> TCollection::AtPut(int index, std::unique_ptr<TStreamable> item) {
  if (index < 0 || index >= Count()) return nullptr;
  std::swap(Items[size_t(index)], item);
  return item;
}

std::unique_ptr<TStreamable> TCollection::AtRemove(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  auto item = std::move(Items[size_t(index)]);
  Items.erase(Items.begin() + index);
  return item;
}

// The returned pointer is discarded, which destroys the item.
void TCollection::AtFree(int index) { AtRemove(index); }

void TCollection::FreeAll() { Items.clear(); }

// Both skip empty slots (a damaged file may hold them) and tolerate an action that changes
// the collection, so they walk by index.
TStreamable* TCollection::FirstThat(const std::function<bool(TStreamable*)>& test) const {
  for (int i = 0; i < Count(); ++i)
    if (TStreamable* item = At(i); item && test(item)) return item;
  return nullptr;
}

void TCollection::ForEach(const std::function<void(TStreamable*)>& action) const {
  for (int i = 0; i < Count(); ++i)
    if (TStreamable* item = At(i)) action(item);
}

void RegisterCollectionType() {
  // Lets several callers ask for the registration while it runs once.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterType<TCollection>(CollectionTypeId, "TCollection");
}
