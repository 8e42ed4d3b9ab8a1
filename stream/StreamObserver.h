#pragma once
// Watches a stream being read, field by field, so that a file can be shown by the names of its
// fields (the --dump command) with the record layouts written only once, in the Load code.

#include <QString>
#include <cstdint>
#include <variant>

// A field's value: integers, Real48 values, Booleans and strings (a null QString is absent).
using TFieldValue = std::variant<int64_t, double, bool, QString>;

class TStreamObserver {
public:
  virtual ~TStreamObserver() = default;
  virtual void Field(const char* name, const TFieldValue& value) = 0;
  // A typed record of a registered type begins (its id read) or ends; name is the field or
  // list it belongs to (null inside a list).
  virtual void BeginRecord(const char* name, uint16_t typeId) = 0;
  virtual void EndRecord() = 0;
  // A record read as no object (type id 0).
  virtual void NoRecord(const char* name) = 0;
  // The fields that one type of a class tree reads, e.g. "window", "TLabObjWindow".
  virtual void BeginLevel(const char* name) = 0;
  virtual void EndLevel() = 0;
  // A run of records, e.g. a window's children or a collection's items.
  virtual void BeginList(const char* name) = 0;
  virtual void EndList() = 0;
};
