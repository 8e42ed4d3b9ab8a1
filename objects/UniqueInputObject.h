#pragma once
// A unique input field: as the common one, but its value is asked for every printed label,
// copies included, so each label prints its own.

#include "objects/CommonInputObject.h"

class TUniqueInputObject : public TCommonInputObject {
public:
  static constexpr uint16_t StreamId = 2009;
  static constexpr uint16_t UniqueMenuId = 110;

  // Made as a common field, then "Unique Input Field", named in "UNIQNAME" at once.
  explicit TUniqueInputObject(TObjectHost* host);
  explicit TUniqueInputObject(TStream& s);

  // Not asked with the common fields.
  void AddCommonName(QStringList&) override {}
  void TakeCommonValue(QStringList&) override {}
  void AddUniqueName(QStringList& names) override;
  void TakeUniqueValue(QStringList& values) override;
};
