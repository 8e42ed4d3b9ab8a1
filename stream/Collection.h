#pragma once
// The collection record (type 50): Count, Limit, Delta as Integers, then each item with Put.
// The collection owns its items; a slot may be empty (an item stored as no object).

#include "stream/Stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

constexpr uint16_t CollectionTypeId = 50;
// The largest item table of the stored format (65520 bytes of 4-byte references).
constexpr int MaxCollectionSize = 16380;

class TCollection : public TStreamable {
public:
  TCollection(int16_t limit, int16_t delta);
  // A stored Count above MaxCollectionSize (or below 0) sets stReadError (erCountOutOfRange)
  // and loads no item.
  explicit TCollection(TStream& s);
  void Store(TStream& s) override;

  // Capacity as the table's owner sees it: grows by Delta when an item is inserted into a full
  // table; a loaded collection keeps the stored values, so it is written back unchanged.
  int16_t Limit = 0;
  int16_t Delta = 0;

  int Count() const { return int(Items.size()); }
  // Null for an empty slot or an index out of range.
  TStreamable* At(int index) const;
  template <class T>
  T* AtAs(int index) const {
    return dynamic_cast<T*>(At(index));
  }
  int IndexOf(const TStreamable* item) const;  // -1 when not held

  // Appends; false (and the item destroyed) when the table already holds MaxCollectionSize items.
  bool Insert(std::unique_ptr<TStreamable> item);
  // Replaces the item at index and hands back the one it held (null when out of range).
  std::unique_ptr<TStreamable> AtPut(int index, std::unique_ptr<TStreamable> item);
  // Removes the slot at index; the items after it move down.
  std::unique_ptr<TStreamable> AtRemove(int index);
  void AtFree(int index);
  void FreeAll();

  // Both pass over empty slots.
  TStreamable* FirstThat(const std::function<bool(TStreamable*)>& test) const;
  void ForEach(const std::function<void(TStreamable*)>& action) const;

private:
  std::vector<std::unique_ptr<TStreamable>> Items;
};

void RegisterCollectionType();
