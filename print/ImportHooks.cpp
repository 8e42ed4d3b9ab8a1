/*
 * Holds the one pointer through which printing reaches the import reader, null until
 * SetImportHooks is called. The pointer is not owned.
 */
#include "print/ImportHooks.h"

#include "objects/LabObjWindow.h"

namespace {

TImportHooks*& Installed() {
  static TImportHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

bool TImportHooks::HasImport(const TWindowsObject& canvas) const { return HasImportField(canvas); }

TImportHooks* ImportHooks() { return Installed(); }

void SetImportHooks(TImportHooks* hooks) { Installed() = hooks; }

bool HasImportField(const TWindowsObject& canvas) {
  for (const auto& child : canvas.Children())
    if (const auto* obj = dynamic_cast<const TLabObjWindow*>(child.get()); obj && obj->ReadsImportData()) return true;
  return false;
}
