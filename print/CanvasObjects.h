#pragma once
// Every label object of a canvas, in child-list order (the order of the label file).

#include "objects/LabObjWindow.h"

template <class TEach>
void ForEachLabelObject(const TWindowsObject& canvas, TEach each) {
  for (const auto& child : canvas.Children())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) each(*obj);
}
