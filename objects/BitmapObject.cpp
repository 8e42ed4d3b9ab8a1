#include "objects/BitmapObject.h"
#include <QCoreApplication>

#include "objects/ObjectHost.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WaitCursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A picture's height for a width at ratio, to the nearest pixel.
int HeightFor(double ratio, int width) { return int(std::clamp(std::nearbyint(ratio * width), 0.0, 32767.0)); }

bool UsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0; }

}  // namespace

int16_t WindowExtent(int pixels, int min) { return int16_t(std::clamp(pixels, min, 32767)); }

TBitmapObject::TBitmapObject(TObjectHost* host) : TLabObjWindow(host), IsNew(true) {
  Description = "Bitmap Object";
  MenuId = BitmapMenuId;
}

TBitmapObject::TBitmapObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TBitmapObject");
  s.ReadInt("version");
  PictureFile = s.StrRead("PictureFile");
  MenuId = BitmapMenuId;
}

void TBitmapObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  s.WriteInt(0);
  s.StrWrite(PictureFile);
}

TBitmapObject::TPictureKindTexts TBitmapObject::Texts() const {
  // Both letter cases: the desktop's own file dialog matches patterns case-sensitively.
  return {"Add Graphic",
          {{"Pictures", "*.bmp;*.BMP;*.png;*.PNG;*.jpg;*.JPG;*.jpeg;*.JPEG;*.svg;*.SVG;*.svgz;*.SVGZ"},
           {"BitMaps (*.BMP)", "*.BMP;*.bmp"}},
          "bmp",
          "Bitmap"};
}

// ---- window

void TBitmapObject::SetupWindow() {
  TLabObjWindow::SetupWindow();
  Picture = TPicture();
  const bool isNew = std::exchange(IsNew, false);
  const std::weak_ptr<void> alive = LifeToken();
  if (isNew && PictureFile.isEmpty()) ChooseFile();
  if (alive.expired()) return;
  if (!PictureFile.isEmpty() && ReadPicture() && isNew && !alive.expired()) PlaceNew();
  // A new object without a picture is no object; one read from a label keeps its place and file
  // name, shown as a placeholder until the file is back (a network folder not yet mounted).
  if (!alive.expired() && Picture.IsNull() && (isNew || PictureFile.isEmpty())) CloseRequest();
}

void TBitmapObject::ChooseFile() {
  const TPictureKindTexts texts = Texts();
  QString name;
  if (FileDialog(OwnerWidget(), TFileDialogMode::Open, name, texts.Filters, texts.DefaultExt, texts.DialogTitle))
    PictureFile = name;
}

bool TBitmapObject::LoadPicture() {
  TWaitCursor wait;
  const QString path =
      Host ? Host->ResolveStoredName(PictureFile) : ResolvePicturePath(PictureFile, {}, ProgramFiles().Folder);
  Picture = path.isEmpty() ? TPicture() : TPicture::Load(path);
  if (Picture.IsNull()) return false;
  BitmapWidth = Picture.PixelSize().width();
  BitmapHeight = Picture.PixelSize().height();
  return true;
}

bool TBitmapObject::ReadPicture() {
  if (!LoadPicture()) {
    if (Host) Host->ObjectSetupFailed(*this, PictureFile);
    MessageBox(nullptr, QCoreApplication::translate("Message", "%1 %2 Failed to load").arg(Texts().Name, PictureFile),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
    return false;
  }
  return true;
}

void TBitmapObject::PlaceNew() {
  // The picture's own size, but no wider or higher than the label allows.
  int w = 2 * SM_CXFRAME + BitmapWidth;
  int h = 2 * SM_CYFRAME + BitmapHeight;
  if (Host && w > Host->LabelOuterSize().width()) w = Host->LabelOuterSize().width() - 10;
  if (Host && h > Host->LabelOuterSize().height()) h = Host->LabelOuterSize().height() - 10;
  MoveWindow(0, 0, WindowExtent(w), WindowExtent(h));
}

void TBitmapObject::Paint(TDC& dc) {
  // Looked for again now and then, silently: it comes back once its folder is there.
  if (Picture.IsNull() && Retry.Due()) LoadPicture();
  if (Picture.IsNull()) return PaintMissingPicture(dc, ClientRect(), PictureFile);
  Picture.Paint(dc, ClientRect());
}

// A picture still missing prints as nothing (the command-line print refuses such a label).
void TBitmapObject::Print(TDC& dc, TPrintContext& context) {
  if (Picture.IsNull() && Retry.Due()) LoadPicture();
  Picture.Print(dc, PrintRect);
}

// ---- commands

bool TBitmapObject::Command(int id) {
  // Without its picture the object has no size of its own to take.
  if (Picture.IsNull() && (id == cmOriginalSize || id == cmOriginalAspectRatio)) return true;
  switch (id) {
    case cmOriginalSize:
      MoveWindow(Attr.X, Attr.Y, WindowExtent(2 * SM_CXFRAME + BitmapWidth),
                 WindowExtent(2 * SM_CYFRAME + BitmapHeight));
      Refresh();
      return true;
    case cmOriginalAspectRatio:
      FitHeight(PictureAspectRatio());
      Refresh();
      return true;
    default: return TLabObjWindow::Command(id);
  }
}

double TBitmapObject::PictureAspectRatio() const { return BitmapWidth > 0 ? double(BitmapHeight) / BitmapWidth : 1.0; }

void TBitmapObject::FitHeight(double ratio) {
  if (!UsableRatio(ratio)) ratio = TBitmapObject::PictureAspectRatio();
  const int w = AreaSize().width();
  MoveWindow(Attr.X, Attr.Y, Attr.W, WindowExtent(HeightFor(ratio, w) + 2 * ShownFrameY()));
}
