// Writes the seed corpora, one folder per harness, from labels, label stocks, clipboard records
// and settings made with the program's own record code as the tests make their fixtures:
//   tw_fuzzseeds fuzz/corpus
// Each seed is written only when its folder lacks it, so finds kept beside them stay untouched.
#include "FuzzProgram.h"
#include "HarnessSeeds.h"
#include "ReaderSeeds.h"

#include "document/PasteWindow.h"
#include "objects/BarcodeObject.h"
#include "objects/CircleObject.h"
#include "objects/EllipseObject.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SquareObject.h"
#include "objects/TextLayout.h"
#include "objects/TextObject.h"
#include "objects/TextStyle.h"
#include "stock/LabelType.h"
#include "stream/Collection.h"
#include "stream/GlobalStream.h"
#include "stream/Stream.h"
#include "tests/support/NestedRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace {

// The object is only borrowed: callers pass pointers into canvases they own or the address of a
// local collection, and the returned bytes are all that is kept of it.
QByteArray Record(TStreamable* object) {
  TGlobalStream s(1024, GHND, true);
  s.Put(object);
  s.Truncate();
  return s.Block();
}

// The name alone decides whether a seed is written, not its content. After a change to how a seed
// is made, the old file stays until it is deleted or the seed gets a new name.
void WriteNew(const QString& folder, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(folder);
  QFile f(folder + "/seed-" + name);
  // The test for an existing file has to come before open, because opening with WriteOnly empties
  // the file. A file that cannot be opened is passed over without a message.
  if (f.exists() || !f.open(QIODevice::WriteOnly)) return;
  f.write(bytes);
}

// A seed of the harness whose corpus is folder; files are seeds of the dump harness as well.
void Write(const QString& folder, const QString& name, const QByteArray& bytes) {
  WriteNew(folder, name, bytes);
  // For fuzz/corpus/LabelFile this gives LabelFile, and path() below gives fuzz/corpus, so the
  // copy of "empty" becomes fuzz/corpus/Dump/seed-LabelFile-empty. The harness name in front keeps
  // apart seeds that share a name, such as the nested ones of labels and definitions; without it
  // WriteNew would skip the second.
  const QString harness = QFileInfo(folder).fileName();
  if (harness == "LabelFile" || harness == "DefinitionFile")
    WriteNew(QFileInfo(folder).path() + "/Dump", harness + "-" + name, bytes);
}

// Positions and sizes are narrowed to 16 bits, so arguments have to stay within -32768 to 32767.
void Place(TLabObjWindow* obj, int x, int y, int w, int h) {
  obj->Attr.X = int16_t(x);
  obj->Attr.Y = int16_t(y);
  obj->Attr.W = int16_t(w);
  obj->Attr.H = int16_t(h);
}

// The returned pointer is for further changes only; callers do not delete it. Orientation is in
// tenths of a degree, as lfEscapement is: 900 is a quarter turn.
TTextObject* Text(TPasteWindow& canvas, const QString& text, int16_t orientation, uint16_t format) {
  auto* obj = new TTextObject(&canvas);
  Place(obj, 10, 10, 200, 60);
  obj->Text = text;
  obj->Font = InitialTextFont();
  obj->Orientation = orientation;
  // Set after the whole font is assigned, which would otherwise overwrite it.
  obj->Font.lfEscapement = orientation;
  obj->Format = format;
  return obj;
}

// One of every kind, with the variations their records have.
void AddEveryKind(TPasteWindow& canvas) {
  // The four texts go through the quarter turns 0, 900, 1800 and 2700 and all three alignments.
  // Each turned one also changes one more property: the lock, the background colour or the weight.
  Text(canvas, "Orchard Lane Farm\r\nFresh apples", 0, TextLeftAligned);
  Text(canvas, "Turned", 900, TextCentred)->Locked = true;
  Text(canvas, "Upside down", 1800, TextRightAligned)->BackColor = RGB(255, 255, 200);
  Text(canvas, QString("Caf\u00e9 & more"), 2700, TextLeftAligned)->Font.lfWeight = FW_BOLD;
  auto* rect = new TRectangleObject(&canvas);
  Place(rect, 20, 80, 120, 40);
  rect->BorderWidth = 3;
  Place(new TRoundRectObject(&canvas), 150, 80, 80, 50);
  Place(new TEllipseObject(&canvas), 20, 130, 90, 40);
  Place(new TCircleObject(&canvas), 120, 130, 40, 40);
  Place(new TSquareObject(&canvas), 170, 130, 30, 30);
}

std::unique_ptr<TPasteWindow> Canvas(const QString& typeName) {
  auto canvas = std::make_unique<TPasteWindow>(nullptr);
  canvas->LabelTypeName = typeName;
  return canvas;
}

// A label of each symbology, its data typed, from a serial number, and from an input field.
void BarcodeLabels(const QString& folder) {
  // The cast needs the symbologies to be numbered from 0 without gaps. A new one counted in
  // SymbologyCount gets its seed without a change here.
  for (int kind = 0; kind < SymbologyCount; ++kind) {
    auto canvas = Canvas("A4 Shipping 2 x 4, 99.1 x 67.7 mm");
    const auto symbology = TSymbology(kind);
    const TBarcodeSource sources[] = {TBarcodeSource::Typed, TBarcodeSource::Serial, TBarcodeSource::UniqueInput};
    int y = 10;
    for (const TBarcodeSource source : sources) {
      auto* code = new TBarcodeObject(canvas.get());
      Place(code, 10, y, 220, 60);
      // The tops are 10, 80 and 150, so codes 60 high stand 10 apart.
      y += 70;
      code->Code.Symbology = symbology;
      code->Code.Source = source;
      code->Code.Data = SampleData(symbology);
      code->Code.Identifier = "Code";
    }
    // Names that differ only in case or spaces would give one file name, and the later symbology
    // would get no seed.
    Write(folder, "barcode-" + SymbologyName(symbology).toLower().remove(' '), Record(canvas.get()));
  }
}

void LabelFiles(const QString& folder) {
  auto empty = Canvas("A4 Address 3 x 7, 63.5 x 38.1 mm");
  Write(folder, "empty", Record(empty.get()));
  auto full = Canvas("A4 Shipping 2 x 4, 99.1 x 67.7 mm");
  AddEveryKind(*full);
  Write(folder, "every-kind", Record(full.get()));
  auto unknown = Canvas("No such stock");
  Text(*unknown, "Label type not found", 0, TextLeftAligned);
  Write(folder, "unknown-type", Record(unknown.get()));
  auto wide = Canvas("A4 Address 3 x 7, 63.5 x 38.1 mm");
  TTextObject* stretched = Text(*wide, "Wide", 0, TextLeftAligned);
  // An lfWidth other than 0 sets the average character width apart from the height; here it is
  // about 390 times the height.
  stretched->Font.lfWidth = 25000;
  stretched->Font.lfHeight = 64;
  Write(folder, "wide-font", Record(wide.get()));
  BarcodeLabels(folder);
}

void DefinitionFiles(const QString& folder) {
  QFile shipped(":/TAGWRITE.LDF");
  // The path names a Qt resource built into the program. If it cannot be opened, this seed is left
  // out and the others are still written.
  if (shipped.open(QIODevice::ReadOnly)) Write(folder, "shipped", shipped.readAll());
  // Sheet 24: 3 x 8 labels of 63.5 x 33.9 mm, no notes.
  Write(folder, "sheet-24",
        QByteArray::fromHex("320001001E000A00E90308005368656574203234030008008600000000"
                            "7E869A9999990784666666664E836666666666820000000020000000"
                            "000000000001"));
  TCollection types(10, 5);
  types.Insert(
      std::make_unique<TLabelType>("Address 63.5 x 38.1", 3, 7, 63.5, 38.1, 15.15, 7.25, 2.5, 0, QString(), true));
  // Differs from the first type in being measured in inches, with false as its last argument, and
  // in having notes.
  types.Insert(std::make_unique<TLabelType>("Inch 1 x 2.5", 3, 10, 2.5, 1, 0.5, 0.1875, 0.125, 0, "Notes", false));
  // A slot without an object, so that the record holds a null between real entries and the end.
  types.Insert(nullptr);
  Write(folder, "metric-inch-empty-slot", Record(&types));
  TCollection none(30, 10);
  Write(folder, "no-types", Record(&none));
}

void ClipboardRecords(const QString& folder) {
  auto canvas = Canvas("A4 Address 3 x 7, 63.5 x 38.1 mm");
  AddEveryKind(*canvas);
  int n = 0;
  // Each object is recorded alone, without its canvas, and named by its place among the children.
  // A kind added in the middle of AddEveryKind shifts the later numbers, while files already there
  // keep their old content.
  for (const auto& child : canvas->Children()) Write(folder, QString("object-%1").arg(++n), Record(child.get()));
}

void SettingsFiles(const QString& folder) {
  Write(folder, "defaults", "[Defaults]\r\nNewLabel=A4 Address 3 x 7, 63.5 x 38.1 mm\r\nMDIBackground=1\r\n");
  // The same settings written loosely: a comment, bare line feeds, lower-case names, spaces around
  // name and value, and a number that is none.
  Write(folder, "sections",
        "; settings\n[Colors]\nText=0 0 0\n\n[defaults]\n  newlabel = Sheet 24 \nMDIBackground=x\n");
  Write(folder, "key-store", "[HKEY_CLASSES_ROOT]\r\nTagWrite\\DefinitionsSeeded=1\r\nTagWrite\\Release=11\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tw_fuzzseeds CORPUS-FOLDER\n");
    return 2;
  }
  StartFuzzProgram();
  const QString root = QString::fromLocal8Bit(argv[1]);
  LabelFiles(root + "/LabelFile");
  // The same labels again for the print harness; Write copies only the LabelFile ones to Dump.
  LabelFiles(root + "/SheetPrint");
  DefinitionFiles(root + "/DefinitionFile");
  ClipboardRecords(root + "/Clipboard");
  SettingsFiles(root + "/SettingsFile");
  // Passing Write gives these seeds the same treatment: existing files are kept and label and
  // definition files are copied to Dump.
  WriteReaderSeeds(root, Write);
  WriteHarnessSeeds(root, Write);
  // The nesting limit, just within and just past it.
  for (const int depth : {MaxRecordDepth, MaxRecordDepth + 1}) {
    Write(root + "/LabelFile", QString("nested-%1").arg(depth), NestedLabel(depth));
    Write(root + "/Clipboard", QString("nested-%1").arg(depth), NestedObject(depth));
    Write(root + "/DefinitionFile", QString("nested-%1").arg(depth), NestedCollections(depth));
  }
  return 0;
}
