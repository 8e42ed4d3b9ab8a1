#include "document/StreamTypes.h"

#include "stock/LabelType.h"
#include "stream/Collection.h"
#include "stream/StreamRegistry.h"

void RegisterStreamTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterType<TLabelType>(TLabelType::StreamId, "TLabelType");
  // The canvas (2001) and the object kinds (2002 to 2018) join here as they are built.
}

void RegisterPlatformStreamTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCollectionType();
}
