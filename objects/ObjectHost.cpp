#include "objects/ObjectHost.h"

#include "objects/LabObjWindow.h"

void TObjectHost::RunPopupCommand(TLabObjWindow* obj, int id) {
  if (obj) obj->PopupCommand(id);
}
