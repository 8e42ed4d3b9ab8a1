#include "print/ImportHooks.h"

#include "objects/LabObjWindow.h"
#include "stream/StreamRegistry.h"

#include <typeindex>

namespace {

constexpr uint16_t ImportObjectId = 2017;

TImportHooks*& Installed() {
  static TImportHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

bool TImportHooks::HasImport(const TWindowsObject& canvas) const { return HasImportField(canvas); }

TImportHooks* ImportHooks() { return Installed(); }

void SetImportHooks(TImportHooks* hooks) { Installed() = hooks; }

bool HasImportField(const TWindowsObject& canvas) {
  for (const auto& child : canvas.Children()) {
    const TStreamRec* rec = FindStreamRec(std::type_index(typeid(*child)));
    if (rec && rec->Id == ImportObjectId) return true;
    if (const auto* obj = dynamic_cast<const TLabObjWindow*>(child.get()); obj && obj->ReadsImportData()) return true;
  }
  return false;
}
