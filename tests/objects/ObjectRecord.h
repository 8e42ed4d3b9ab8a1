#pragma once
// An object's record as Put writes it to a stream, and an object read back from one.

#include "stream/GlobalStream.h"

#include <QByteArray>
#include <memory>

inline QByteArray Record(TStreamable& object) {
  TGlobalStream s(1024, GHND, true);
  s.Put(&object);
  s.Truncate();
  return s.Block();
}

template <class T>
std::unique_ptr<T> FromRecord(const QByteArray& bytes) {
  TGlobalStream s(bytes, GHND, false);
  return s.GetAs<T>();
}
