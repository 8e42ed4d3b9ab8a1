/*
 * Adds to the bitmap object a height-over-width ratio, which is worked out when the picture is
 * placed and stored after the base record. FitHeight applies it at once, and the Original Aspect
 * Ratio command applies the same kept value later through PictureAspectRatio, without asking the
 * picture again.
 */
#include "objects/MetaFileObject.h"

TMetaFileObject::TMetaFileObject(TObjectHost* host) : TBitmapObject(host) {
  Description = "MetaFile Object";
  MenuId = MetaFileMenuId;
}

TMetaFileObject::TMetaFileObject(TStream& s) : TBitmapObject(s) {
  TStreamLevel level(s, "TMetaFileObject");
  s.ReadInt("version");
  AspectRatio = s.ReadReal("AspectRatio");
  MenuId = MetaFileMenuId;
}

void TMetaFileObject::Store(TStream& s) {
  TBitmapObject::Store(s);
  s.WriteInt(0);
  s.WriteReal(AspectRatio);
}

TBitmapObject::TPictureKindTexts TMetaFileObject::Texts() const {
  return {"Add MetaFile", {{"MetaFiles (*.WMF)", "*.wmf;*.WMF"}}, "wmf", "Metafile"};
}

void TMetaFileObject::PlaceNew() {
  const int fx = FrameX();
  const int fy = FrameY();
  // A picture of another kind, typed into the dialog by name, has no metafile box: its own ratio.
  AspectRatio = Picture.PictureKind() == TPictureKind::MetaFile ? Picture.MetaFile().AspectRatio(fx, fy)
                                                                : TBitmapObject::PictureAspectRatio();
  // Only the width matters here: the height is just the two frames until FitHeight works it out
  // from the ratio.
  MoveWindow(0, 0, WindowExtent(2 * fx + DefaultMetaFileBox), WindowExtent(2 * fy));
  FitHeight(AspectRatio);
}

double TMetaFileObject::PictureAspectRatio() const { return AspectRatio; }

bool TMetaFileObject::Command(int id) {
  switch (id) {
    // Goes past TBitmapObject, so the bitmap's own handling of this command does not run.
    case cmOriginalSize: return TLabObjWindow::Command(id);
    case cmOriginalAspectRatio: FitHeight(PictureAspectRatio()); return true;
    default: return TBitmapObject::Command(id);
  }
}
