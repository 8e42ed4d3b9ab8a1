#include "objects/CommonInputObject.h"

TCommonInputObject::TCommonInputObject(TObjectHost* host) : TTextObject(host) {
  Description = "Common Input Field Object";
  MenuId = CommonMenuId;
  Text = "Common Input Field";
  DialogName = "COMMNAME";
}

TCommonInputObject::TCommonInputObject(TStream& s) : TTextObject(s) { MenuId = CommonMenuId; }

void TCommonInputObject::AddCommonName(QStringList& names) { AddName(names); }

void TCommonInputObject::TakeCommonValue(QStringList& values) { TakeValue(values); }

// An empty identifier goes in as it is: it ends the list the dialog shows.
void TCommonInputObject::AddName(QStringList& names) const { names << Text; }

// Past the values typed, a field takes the empty value.
void TCommonInputObject::TakeValue(QStringList& values) { Value = values.isEmpty() ? QString() : values.takeFirst(); }
