/*
 * An input field that answers the unique-name and unique-value calls with the inherited AddName
 * and TakeValue, and so takes part in that round only.
 */
#include "objects/UniqueInputObject.h"

TUniqueInputObject::TUniqueInputObject(TObjectHost* host) : TCommonInputObject(host) {
  Description = "Unique Input Field Object";
  MenuId = UniqueMenuId;
  Text = "Unique Input Field";
  DialogName = "UNIQNAME";
}

TUniqueInputObject::TUniqueInputObject(TStream& s) : TCommonInputObject(s) { MenuId = UniqueMenuId; }

void TUniqueInputObject::AddUniqueName(QStringList& names) { AddName(names); }

void TUniqueInputObject::TakeUniqueValue(QStringList& values) { TakeValue(values); }
