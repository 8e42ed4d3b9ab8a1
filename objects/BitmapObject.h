#pragma once
// A picture on the label, stretched to the object's area on screen and to its PrintRect on paper:
// a Windows bitmap read by the program's own reader, or whatever other reader takes the file (PNG,
// JPEG, SVG, 24-bit BMP). The label file holds only the file's name, kept as it was stored; the
// picture is read from the file again whenever the object is set up (added, loaded, pasted), so
// it always shows what the file holds now. An object whose picture cannot be read says so and
// removes itself. It is also the base of the metafile object.

#include "objects/LabObjWindow.h"
#include "platform/draw/Picture.h"
#include "platform/windows/FileDialog.h"

#include <QString>
#include <cstdint>
#include <vector>

class TBitmapObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2004;
  static constexpr uint16_t BitmapMenuId = 102;

  explicit TBitmapObject(TObjectHost* host);
  // A version word (written 0, not examined), then PictureFile.
  explicit TBitmapObject(TStream& s);
  void Store(TStream& s) override;

  TPicture Picture;         // while the window exists; null when none could be read
  int32_t BitmapWidth = 0;  // the picture's size in pixels
  int32_t BitmapHeight = 0;
  bool IsNew = false;  // made by the constructor, not read from a stream

  // A new object without a file name asks for one; the picture is read, and a new object takes
  // its picture's size at the canvas's top-left corner. Without a picture it removes itself.
  void SetupWindow() override;
  void Paint(TDC& dc) override;
  void Print(TDC& dc, TPrintContext& context) override;
  // 2001 Original Size, 3001 Original Aspect Ratio.
  bool Command(int id) override;

protected:
  // What the kinds ask for and say differently.
  struct TPictureKindTexts {
    QString DialogTitle;
    std::vector<TFileFilter> Filters;
    QString DefaultExt;
    QString Name;  // the first word of the message about a picture that cannot be read
  };
  virtual TPictureKindTexts Texts() const;
  // A new object's size and place once its picture is read.
  virtual void PlaceNew();
  // Height over width for Original Aspect Ratio: the picture's own.
  virtual double PictureAspectRatio() const;
  // The area keeps its width; its height becomes ratio times that.
  void FitHeight(double ratio);

private:
  void ChooseFile();
  // False, after the message, when no reader can read the file.
  bool ReadPicture();
};

// A window size the 16-bit window rectangle holds: at least min, at most 32767.
int16_t WindowExtent(int pixels, int min = 1);
