#pragma once
// A Windows metafile on the label, with or without the placeable header, played by the program's
// own player into the object's area and its PrintRect. It keeps the picture's height over width
// from when it was first made, with the label file.

#include "objects/BitmapObject.h"

class TMetaFileObject : public TBitmapObject {
public:
  static constexpr uint16_t StreamId = 2016;
  static constexpr uint16_t MetaFileMenuId = 103;

  explicit TMetaFileObject(TObjectHost* host);
  // The bitmap object's record, a version word (written 0, not examined), then AspectRatio.
  explicit TMetaFileObject(TStream& s);
  void Store(TStream& s) override;

  double AspectRatio = 0;  // height over width of the picture, from when the object was made

  // 3001 Original Aspect Ratio by AspectRatio; a metafile has no Original Size.
  bool Command(int id) override;

protected:
  TPictureKindTexts Texts() const override;
  // 92 pixels wide, as high as AspectRatio makes it.
  void PlaceNew() override;
  double PictureAspectRatio() const override;
};
