/*
 * Builds ready-made labels in code. SampleLabels() pairs each name and stock with a function that
 * makes a new canvas, and these functions put objects on it through the helpers Placed() and
 * Text(). Coordinates are label pixels from the top left corner, laid out by hand for the stock
 * named, so a change of stock means a new layout.
 */
#include "app/SampleLabels.h"

#include "document/PasteWindow.h"
#include "objects/BarcodeObject.h"
#include "objects/ImportObject.h"
#include "objects/LineObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SerialObject.h"
#include "objects/TextLayout.h"
#include "objects/TextObject.h"
#include "objects/TextStyle.h"

namespace {

// Makes an object with the canvas as its parent and sets its frame directly in Attr, as there is
// no window to move yet. The coordinates must fit in 16 bits.
template <class T>
T* Placed(TPasteWindow& canvas, QRect at) {
  auto* obj = new T(&canvas);
  obj->Attr.X = int16_t(at.x());
  obj->Attr.Y = int16_t(at.y());
  obj->Attr.W = int16_t(at.width());
  obj->Attr.H = int16_t(at.height());
  return obj;
}

// Black text with a transparent background, so whatever lies beneath stays visible; height is in
// pixels.
TTextObject* Text(TPasteWindow& canvas, QRect at, const QString& text, int height, bool bold,
                  uint16_t format = TextLeftAligned) {
  auto* obj = Placed<TTextObject>(canvas, at);
  obj->IsNew = false;
  obj->Text = text;
  obj->Font = InitialTextFont();
  // A negative lfHeight asks for the height of the characters, a positive one for that of the
  // whole line cell.
  obj->Font.lfHeight = int16_t(-height);
  obj->Font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  obj->Format = format;
  obj->ForeColor = RGB(0, 0, 0);
  obj->BackColor = RGB(255, 255, 255);
  obj->SetTransparent(true);
  return obj;
}

std::unique_ptr<TPasteWindow> NewCanvas(const QString& stock) {
  auto canvas = std::make_unique<TPasteWindow>(nullptr);
  canvas->LabelTypeName = stock;
  return canvas;
}

// Four fields of a comma-separated address list: name, street, town, postcode.
std::unique_ptr<TPasteWindow> AddressWithMerge() {
  auto canvas = NewCanvas("A4 Address 3 x 8, 63.5 x 33.9 mm");
  for (int16_t field = 1; field <= 4; ++field) {
    // Fields 1 to 4 start at y 8, 36, 64 and 92; each is 26 high, which leaves a gap of 2.
    auto* obj = Placed<TImportObject>(*canvas, QRect(12, 8 + 28 * (field - 1), 210, 26));
    obj->IsNew = false;
    obj->FieldNumber = field;
    obj->Text = QStringLiteral("Import Field %1").arg(field);
  }
  canvas->Import.Separator = ",";
  canvas->Import.Quote = "\"";
  canvas->Import.IgnoreFirstRecord = 1;
  canvas->Import.Ascii = 1;
  return canvas;
}

// The barcode takes the serial number as its source; the serial object beside it is placed on its
// own.
std::unique_ptr<TPasteWindow> ProductWithBarcode() {
  auto canvas = NewCanvas("A4 Shipping 2 x 4, 99.1 x 67.7 mm");
  Text(*canvas, {14, 10, 340, 34}, "Product name", 26, true);
  Text(*canvas, {14, 46, 340, 24}, "Size, colour, weight", 17, false);
  auto* rule = Placed<TLineObject>(*canvas, {10, 74, 354, 10});
  rule->LineWidth = 2;
  auto* code = Placed<TBarcodeObject>(*canvas, {14, 92, 230, 110});
  code->IsNew = false;
  code->Code.Source = TBarcodeSource::Serial;
  Text(*canvas, {258, 200, 100, 22}, "Serial", 15, false);
  Placed<TSerialObject>(*canvas, {258, 220, 110, 24});
  return canvas;
}

std::unique_ptr<TPasteWindow> NameBadge() {
  auto canvas = NewCanvas("A4 Name Badge 2 x 5, 80 x 50 mm");
  auto* border = Placed<TRoundRectObject>(*canvas, {4, 4, 292, 178});
  border->ForeColor = RGB(0, 70, 140);
  border->BorderWidth = 3;
  border->SetTransparent(true);
  Text(*canvas, {16, 40, 268, 46}, "First Name", 36, true, TextCentred);
  Text(*canvas, {16, 96, 268, 30}, "Company", 20, false, TextCentred);
  auto* rule = Placed<TLineObject>(*canvas, {40, 136, 220, 10});
  rule->ForeColor = RGB(0, 70, 140);
  Text(*canvas, {16, 146, 268, 26}, "Visitor", 17, false, TextCentred);
  return canvas;
}

}  // namespace

const std::vector<TSampleLabel>& SampleLabels() {
  // Built on the first call and kept until the program ends, so the reference stays valid. Only
  // names and function pointers are held; a canvas is made when Make is called, a new one each
  // time, owned by the caller. The stock names must equal those given to NewCanvas().
  static const std::vector<TSampleLabel> samples{
      {"Address label, merged from an address list", "A4 Address 3 x 8, 63.5 x 33.9 mm", &AddressWithMerge},
      {"Product label with barcode and serial number", "A4 Shipping 2 x 4, 99.1 x 67.7 mm", &ProductWithBarcode},
      {"Name badge", "A4 Name Badge 2 x 5, 80 x 50 mm", &NameBadge},
  };
  return samples;
}
