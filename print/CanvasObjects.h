#pragma once
// Every label object of a canvas, in child-list order (the order of the label file), and
// whether one of them prints from the data file.

#include "objects/LabObjWindow.h"

template <class TEach>
void ForEachLabelObject(const TWindowsObject& canvas, TEach each) {
  for (const auto& child : canvas.Children())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(child.get())) each(*obj);
}

// A child of the canvas is an import field or reads the current record (a barcode of a field).
inline bool HasImportField(const TWindowsObject& canvas) {
  bool reads = false;
  ForEachLabelObject(canvas, [&](const TLabObjWindow& obj) { reads = reads || obj.ReadsImportData(); });
  return reads;
}
