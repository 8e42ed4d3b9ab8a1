#pragma once
// The registry of stream types: the type id that opens a typed object record, the type it stands
// for and the load constructor that reads the rest. Every streamable type is registered once at
// start-up; a bad registration (id 0, an id or a type registered twice) stops the program there.

#include "stream/Stream.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <typeindex>

using TLoadFunction = std::unique_ptr<TStreamable> (*)(TStream& s);

struct TStreamRec {
  uint16_t Id = 0;
  const char* TypeName = "";
  std::type_index Type = typeid(void);
  TLoadFunction Load = nullptr;
};

template <class T>
std::unique_ptr<TStreamable> LoadStreamable(TStream& s) {
  return std::make_unique<T>(s);
}

// The record of T, loaded with its constructor T(TStream&).
template <class T>
TStreamRec MakeStreamRec(uint16_t id, const char* typeName) {
  return TStreamRec{id, typeName, typeid(T), &LoadStreamable<T>};
}

// On a bad registration: a message naming the id and both types on stderr, then exit status 1.
void RegisterType(const TStreamRec& rec);
template <class T>
void RegisterType(uint16_t id, const char* typeName) {
  RegisterType(MakeStreamRec<T>(id, typeName));
}

// The same checks without stopping; why (if given) receives the message.
bool TryRegisterType(const TStreamRec& rec, QString* why = nullptr);
bool UnregisterType(uint16_t id);

// Null when nothing is registered under the id or for the type.
const TStreamRec* FindStreamRec(uint16_t id);
const TStreamRec* FindStreamRec(std::type_index type);
// The registered type name, or a null string.
QString StreamTypeName(uint16_t id);

// A type registered for the lifetime of this object (tests that need types of their own).
class TScopedStreamType {
public:
  explicit TScopedStreamType(const TStreamRec& rec, QString* why = nullptr);
  ~TScopedStreamType();
  TScopedStreamType(const TScopedStreamType&) = delete;
  TScopedStreamType& operator=(const TScopedStreamType&) = delete;

  bool Registered() const { return Ok; }

private:
  uint16_t Id;
  bool Ok;
};
