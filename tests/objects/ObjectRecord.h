#pragma once
// An object's record as Put writes it to a stream, and an object read back from one.

#include "stream/Bytes.h"  // Hex, for records written out as the file formats list them
#include "stream/GlobalStream.h"
#include "stream/StreamObserver.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <memory>

// The stream must take the whole record without an error.
inline QByteArray Record(TStreamable& object) {
  TGlobalStream s(1024, GHND, true);
  s.Put(&object);
  EXPECT_EQ(stOk, s.Status);
  s.Truncate();
  return s.Block();
}

// The stream's status after the read goes to status, and the names of the fields read to the
// observer, when they are given.
template <class T>
std::unique_ptr<T> FromRecord(const QByteArray& bytes, int16_t* status = nullptr, TStreamObserver* observer = nullptr) {
  TGlobalStream s(bytes, GHND, false);
  s.Observer = observer;
  auto object = s.GetAs<T>();
  if (status) *status = s.Status;
  return object;
}
