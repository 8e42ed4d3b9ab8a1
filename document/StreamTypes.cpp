/*
 * Registers the streamable types in two independent groups, each at most once per run.
 */
#include "document/StreamTypes.h"

#include "document/PasteWindow.h"
#include "objects/ObjectKinds.h"
#include "stock/LabelType.h"
#include "stream/Collection.h"
#include "stream/StreamRegistry.h"

void RegisterStreamTypes() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a nested call would return at once.
  done = true;
  RegisterLabelTypeStream();
  RegisterType<TPasteWindow>(TPasteWindow::StreamId, "TPasteWindow");
  RegisterObjectKinds();
}

void RegisterPlatformStreamTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCollectionType();
}
