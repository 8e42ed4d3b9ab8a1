// Writes the sample label that scripts/screenshot opens and `make run` prints without a display:
// a shipping label with a frame, text and a few shapes, through the program's own record code.
// With --merge instead an address label: three import fields of a delimited file and a serial
// number, on a 3 x 8 A4 stock. With --bench (or --bench-codes) the label bench/bench-batch-print
// times against gLabels and the floor program: the same 3 x 8 A4 stock with a box, a static text
// and import fields 1 and 2 (and a QR code of field 1 and a Code 128 of field 3).

#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/BarcodeObject.h"
#include "objects/CircleObject.h"
#include "objects/EllipseObject.h"
#include "objects/ImportObject.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SerialObject.h"
#include "objects/TextLayout.h"
#include "objects/TextObject.h"
#include "objects/TextStyle.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"

#include <QApplication>
#include <cstdio>

namespace {

void Place(TLabObjWindow* obj, int x, int y, int w, int h) {
  obj->Attr.X = int16_t(x);
  obj->Attr.Y = int16_t(y);
  obj->Attr.W = int16_t(w);
  obj->Attr.H = int16_t(h);
}

template <class TShape>
void Shape(TPasteWindow& canvas, QRect at, TColorRef border, TColorRef fill, int width) {
  auto* shape = new TShape(&canvas);
  Place(shape, at.x(), at.y(), at.width(), at.height());
  shape->ForeColor = border;
  shape->BackColor = fill;
  shape->BorderWidth = int16_t(width);
}

void Text(TPasteWindow& canvas, QRect at, const QString& text, int height, bool bold, TColorRef color,
          uint16_t format = TextLeftAligned, TColorRef background = RGB(255, 255, 255)) {
  auto* obj = new TTextObject(&canvas);
  Place(obj, at.x(), at.y(), at.width(), at.height());
  obj->Text = text;
  obj->Font = InitialTextFont();
  obj->Font.lfHeight = int16_t(-height);
  obj->Font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  obj->ForeColor = color;
  obj->Format = format;
  obj->BackColor = background;
}

bool Save(TPasteWindow& canvas, const char* fileName) {
  TBufStream s(QString::fromLocal8Bit(fileName), stCreate, 512);
  s.Put(&canvas);
  s.Close();
  if (s.Status == stOk) return true;
  std::fprintf(stderr, "cannot write %s (status %d)\n", fileName, int(s.Status));
  return false;
}

// Name, street and town from fields 1 to 3 of a comma-separated file, and a running number.
int WriteMergeLabel(const char* fileName) {
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "A4 Address 3 x 8, 63.5 x 33.9 mm";
  if (!FindLabelType(canvas.LabelTypeName)) {
    std::fprintf(stderr, "the definition file has no \"%s\"\n", qPrintable(canvas.LabelTypeName));
    return 1;
  }
  for (int16_t field = 1; field <= 3; ++field) {
    auto* obj = new TImportObject(&canvas);
    obj->IsNew = false;
    obj->FieldNumber = field;
    obj->Text = QStringLiteral("Import Field %1").arg(field);
    Place(obj, 12, 10 + 28 * (field - 1), 210, 24);
  }
  auto* serial = new TSerialObject(&canvas);
  Place(serial, 150, 96, 80, 22);
  return Save(canvas, fileName) ? 0 : 1;
}

// Where bench/bench-batch-print, gLabels' label and the floor program expect them, in screen
// pixels of the 240 x 128 label: a box inset 8, texts of 16 pixels (12 points) from x = 16.
int WriteBenchLabel(const char* fileName, bool codes) {
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "A4 Address 3 x 8, 63.5 x 33.9 mm";
  if (!FindLabelType(canvas.LabelTypeName)) {
    std::fprintf(stderr, "the definition file has no \"%s\"\n", qPrintable(canvas.LabelTypeName));
    return 1;
  }
  Shape<TRectangleObject>(canvas, {8, 8, 224, 112}, RGB(0, 0, 0), RGB(255, 255, 255), 1);
  Text(canvas, {16, 14, 140, 22}, "Deliver to:", 16, false, RGB(0, 0, 0));
  for (int16_t field = 1; field <= 2; ++field) {
    auto* obj = new TImportObject(&canvas);
    obj->IsNew = false;
    obj->FieldNumber = field;
    obj->Text = QStringLiteral("Import Field %1").arg(field);
    obj->Font = InitialTextFont();
    obj->Font.lfHeight = -16;
    Place(obj, 16, 14 + 26 * field, 140, 22);
  }
  if (codes) {
    const struct {
      TSymbology Symbology;
      int16_t Field;
      QRect At;
    } symbols[] = {{TSymbology::QrCode, 1, {180, 12, 48, 48}}, {TSymbology::Code128, 3, {16, 92, 140, 24}}};
    for (const auto& symbol : symbols) {
      auto* code = new TBarcodeObject(&canvas);
      code->Code.Symbology = symbol.Symbology;
      code->Code.Source = TBarcodeSource::Import;
      code->Code.FieldNumber = symbol.Field;
      code->Code.ShowText = false;
      Place(code, symbol.At.x(), symbol.At.y(), symbol.At.width(), symbol.At.height());
    }
  }
  return Save(canvas, fileName) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QByteArray mode = argc == 4 ? QByteArray(argv[3]) : QByteArray();
  const bool merge = mode == "--merge";
  const bool bench = mode == "--bench" || mode == "--bench-codes";
  if (argc != 3 && !merge && !bench) {
    std::fprintf(stderr, "usage: tw_samplelabel DEFINITION-FILE LABEL-FILE [--merge | --bench | --bench-codes]\n");
    return 2;
  }
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  LoadLabelTypes(QString::fromLocal8Bit(argv[1]));
  if (merge) return WriteMergeLabel(argv[2]);
  if (bench) return WriteBenchLabel(argv[2], mode == "--bench-codes");
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "A4 Shipping 2 x 4, 99.1 x 67.7 mm";
  if (!FindLabelType(canvas.LabelTypeName)) {
    std::fprintf(stderr, "the definition file has no \"%s\"\n", qPrintable(canvas.LabelTypeName));
    return 1;
  }
  Shape<TRoundRectObject>(canvas, {6, 6, 361, 242}, RGB(0, 0, 128), RGB(255, 255, 255), 3);
  Text(canvas, {20, 20, 244, 36}, "Orchard Lane Farm", 26, true, RGB(0, 0, 128));
  Text(canvas, {22, 58, 230, 28}, "Fresh apples, hand picked", 19, false, RGB(0, 0, 0));
  Shape<TCircleObject>(canvas, {272, 30, 76, 76}, RGB(128, 0, 0), RGB(220, 30, 30), 2);
  Shape<TEllipseObject>(canvas, {304, 14, 24, 14}, RGB(0, 100, 0), RGB(40, 170, 40), 1);
  Shape<TRectangleObject>(canvas, {22, 112, 330, 2}, RGB(0, 0, 128), RGB(0, 0, 128), 1);
  Text(canvas, {22, 126, 200, 26}, "Net weight 5 kg", 19, true, RGB(0, 0, 0));
  Text(canvas, {22, 154, 200, 26}, "Class I, Grade A", 17, false, RGB(0, 0, 0));
  Shape<TRectangleObject>(canvas, {232, 132, 120, 96}, RGB(0, 0, 0), RGB(255, 255, 200), 1);
  Text(canvas, {240, 146, 104, 26}, "KEEP COOL", 17, true, RGB(128, 0, 0), TextCentred, RGB(255, 255, 200));
  Text(canvas, {240, 180, 104, 26}, "2 to 8 \u00b0C", 17, false, RGB(0, 0, 0), TextCentred, RGB(255, 255, 200));
  Text(canvas, {22, 206, 200, 24}, "orchardlane.example", 15, false, RGB(0, 0, 128));
  return Save(canvas, argv[2]) ? 0 : 1;
}
