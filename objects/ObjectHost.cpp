/*
 * Supplies the host's defaults: a pop-up command runs on its own object, and a stored name is
 * resolved through ResolvePicturePath.
 */
#include "objects/ObjectHost.h"

#include "objects/LabObjWindow.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"

void TObjectHost::RunPopupCommand(TLabObjWindow* obj, int id) {
  if (obj) obj->PopupCommand(id);
}

QString TObjectHost::ResolveStoredName(const QString& stored) const {
  return ResolvePicturePath(stored, LabelFileName(), ProgramFiles().Folder);
}
