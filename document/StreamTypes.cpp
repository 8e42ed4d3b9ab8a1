#include "document/StreamTypes.h"

#include "document/PasteWindow.h"
#include "objects/CircleObject.h"
#include "objects/EllipseObject.h"
#include "objects/LabObjWindow.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SquareObject.h"
#include "objects/TextObject.h"
#include "stock/LabelType.h"
#include "stream/Collection.h"
#include "stream/StreamRegistry.h"

void RegisterStreamTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterType<TLabelType>(TLabelType::StreamId, "TLabelType");
  RegisterType<TPasteWindow>(TPasteWindow::StreamId, "TPasteWindow");
  RegisterType<TLabObjWindow>(TLabObjWindow::StreamId, "TLabObjWindow");
  // 2004 TBitmapObject
  RegisterType<TTextObject>(TTextObject::StreamId, "TTextObject");
  // 2005 to 2010 the text fields
  RegisterType<TRectangleObject>(TRectangleObject::StreamId, "TRectangleObject");
  RegisterType<TEllipseObject>(TEllipseObject::StreamId, "TEllipseObject");
  RegisterType<TRoundRectObject>(TRoundRectObject::StreamId, "TRoundRectObject");
  RegisterType<TSquareObject>(TSquareObject::StreamId, "TSquareObject");
  RegisterType<TCircleObject>(TCircleObject::StreamId, "TCircleObject");
  // 2016 TMetaFileObject, 2017 TImportObject, 2018 TOleObject
}

void RegisterPlatformStreamTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCollectionType();
}
