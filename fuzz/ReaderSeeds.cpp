/*
 * Builds binary and text seeds for five kinds of reader, mostly through the test fixtures' byte
 * builders. The small bitmap and the metafile drawing made here are used again inside other seeds:
 * the drawing holds a bitmap, and the OLE records hold both. A change to either therefore alters
 * seeds in several folders. Each finished seed goes straight to the caller's writer.
 */
#include "ReaderSeeds.h"

#include "import/ImportFixture.h"
#include "platform/draw/PictureBytes.h"
#include "stock/StockFixtures.h"
#include "support/OleBytes.h"

namespace {

// The import harness takes its separator and quote from the first two bytes.
void ImportFiles(const QString& folder, const TSeedWriter& write) {
  // After the two leading bytes come a separator, a line break and a doubled quote, each inside
  // quotes, then a last record with one field and no line end.
  write(folder, "comma-quoted",
        ",\"Name,Town,Code\r\n\"Smith, Jo\",Leeds,LS1\r\n\"Line\r\nbreak\",,\"a\"\"b\"\r\nlast");
  write(folder, "tab-lf-cr", "\t'Part\tQty\n\rBolt\t12\n\n'It''s'\t\t3\r");
  // The harness turns a leading byte of 0 into an empty string, so this text is read with neither
  // separator nor quote.
  write(folder, "no-separator", Bytes("\0\0one field\r\ntwo\0cut\r\n"));
  // The literals are split because a hex escape takes in every hex digit after it: \x9f followed
  // directly by e would be read as \x9fe.
  write(folder, "utf8",
        ";\"Caf\xc3\xa9;Stra\xc3\x9f"
        "e\nK\xc3\xb8"
        "benhavn;1\n");
  const std::vector<TDbfField> fields = {{"NAME", 'C', 12}, {"QTY", 'N', 4}, {"DATE", 'D', 8}};
  // The tables have no two-byte prefix, because the harness gives the table reader the whole input
  // and skips two bytes only for the ASCII reading.
  write(folder, "dbase3",
        DbfBytes(fields, {{{"Orchard", "12", "20240131"}}, {{"Gone", "1", ""}, '*'}, {{"Caf\xe9", "7", ""}}}));
  write(folder, "dbase-foxpro-utf8",
        DbfBytes(fields,
                 {{{"K\xc3\xb8"
                    "benhavn",
                    "3", ""}}},
                 0xF5));
  write(folder, "dbase-short-length", DbfBytes(fields, {{{"Cut", "1", "20240101"}}}, 0x83, 9));
}

// Gives exactly 2 to the power of bits colours. For 1 bit the four named colours are cut to White
// and Red; for 8 bits 252 blacks follow them.
QList<QRgb> Table(int bits) {
  QList<QRgb> table = {White, Red, Green, Blue};
  while (table.size() < (1 << bits)) table << Black;
  return table.mid(0, 1 << bits);
}

// Pixels are only 0 or 1, so the same rows suit every depth, even the two-colour table. The width
// of 5 makes a row end inside a byte at 1 and 4 bits (5 and 20 bits), and at 8 bits its 5 bytes
// need padding to 8.
TBmpLayout Picture(int bits) {
  const std::vector<std::vector<int>> rows = {{0, 1, 1, 0, 1}, {1, 0, 0, 1, 0}, {0, 0, 1, 1, 1}};
  return TBmpLayout{5, 3, bits, Table(bits), PackRows(rows, bits)};
}

void Bitmaps(const QString& folder, const TSeedWriter& write) {
  for (const int bits : {1, 4, 8}) {
    write(folder, QString("file-%1bit").arg(bits), BmpFile(Picture(bits)));
    write(folder, QString("dib-%1bit").arg(bits), Dib(Picture(bits)));
  }
  const QByteArray rle8 = QByteArray::fromHex("0602000000020001010000030102030000 01");
  const QByteArray rle4 = QByteArray::fromHex("062200000002000101000003123000 01");
  write(folder, "file-rle8", BmpFile(TBmpLayout{6, 3, 8, Table(8), rle8, 1}));
  write(folder, "dib-rle4", Dib(TBmpLayout{6, 3, 4, Table(4), rle4, 2}));
  TBmpLayout used = Picture(8);
  // ClrUsed has to equal the size of this shorter table, 4 entries instead of 256. The pixels use
  // only entries 0 and 1, so none points past its end.
  used.Table = Table(2);
  used.ClrUsed = 4;
  write(folder, "file-clrused", BmpFile(used));
}

// Every kind of record the player draws, with objects made, selected and deleted.
TMetaFileWriter Drawing() {
  TMetaFileWriter w;
  w.MapMode(8).WindowOrg(0, 0).WindowExt(200, 100).SaveDC();
  // Objects take the lowest free slot: the pen gets 0, the brush 1 and the font 2, and Select uses
  // those numbers.
  w.Pen(0, 3, Red).Brush(0, Green).Font(-12, "Arial", 700).Select(0).Select(1).Select(2);
  w.Rectangle(5, 5, 60, 40).Ellipse(70, 5, 120, 40).Arc(130, 5, 190, 40, 190, 20, 130, 20);
  w.Polygon({{10, 60}, {40, 90}, {70, 60}}).IntersectClip(0, 0, 150, 95);
  w.TextColour(Blue).BkMode(1).TextOut(80, 60, "Label");
  // Deleting slot 1 frees it while its brush is still selected, and the new brush takes it over,
  // so Select(1) now means the blue one. The rectangle starts at x 150, where the clip set above
  // ends.
  w.Delete(1).Brush(2, Blue, 3).Select(1).Rectangle(150, 50, 195, 95);
  w.StretchDib(100, 70, 40, 20, 5, 3, Dib(Picture(4)));
  return w.RestoreDC(-1);
}

void MetaFiles(const QString& folder, const TSeedWriter& write) {
  const TMetaFileWriter drawing = Drawing();
  write(folder, "drawing", drawing.Bytes());
  write(folder, "drawing-placeable", drawing.Bytes(true, {0, 0, 200, 100}, 1440));
  write(folder, "empty-placeable", TMetaFileWriter().Bytes(true));
}

// Puts the version word 1 and a data flag of 1 before the OLE data, which places the flag at byte
// 2, where the harness looks for it.
QByteArray Record(const QByteArray& oleData) { return TOleBytes().Word(1).Raw(QByteArray(1, '\1')).Raw(oleData).Bytes; }

void OleData(const QString& folder, const TSeedWriter& write) {
  const QByteArray native = "native document bytes";
  TOleBytes meta;
  meta.Header(2, "PBrush", "", "").Long(uint32_t(native.size())).Raw(native);
  write(folder, "embedded-metafile", Record(meta.MetaFilePicture(2540, 1270, Drawing().Bytes()).Bytes));
  TOleBytes dib;
  dib.Header(2, "image/png", "", "logo.png").Long(uint32_t(native.size())).Raw(native);
  write(folder, "embedded-dib", Record(dib.Picture("DIB", 530, -260, Dib(Picture(8))).Bytes));
  TOleBytes linked;
  linked.Header(1, "ExcelWorksheet", "C:\\DATA\\SALES.XLS", "R1C1:R5C3").Str("\\\\SERVER\\DATA\\SALES.XLS");
  const QByteArray bitmap16 = QByteArray::fromHex("0000 0800 0200 0200 01 01 00000000") + QByteArray(4, '\x5A');
  write(folder, "linked-bitmap", Record(linked.Long(0).Long(2).Picture("BITMAP", 1000, -500, bitmap16).Bytes));
  TOleBytes plain;
  // The number before the raw bytes is their length, here 5 for hello, so the two have to change
  // together.
  plain.Header(2, "text/plain", "", "notes.txt").Long(5).Raw("hello").Long(0x0501).Long(0);
  write(folder, "embedded-no-picture", Record(plain.Bytes));
  TOleBytes registered;
  registered.Header(2, "text/plain", "", "").Long(3).Raw("abc");
  registered.Long(0x0501).Long(5).Str("Rich Text").Long(0).Str("Rich Text Format").Long(4).Raw("{\\rt");
  write(folder, "registered-format", Record(registered.Bytes));
  const QByteArray staticDib = TOleBytes().Long(0x0501).Long(3).Str("DIB").Long(10).Long(uint32_t(-10)).Bytes;
  write(folder, "static-dib",
        Record(staticDib + TOleBytes().Long(uint32_t(Dib(Picture(1)).size())).Bytes + Dib(Picture(1))));
  // A version 0 record has no flag byte, so the OLE data follows the version word directly.
  write(folder, "version-0", TOleBytes().Word(0).Raw(dib.Bytes).Bytes);
  write(folder, "no-data", TOleBytes().Word(1).Raw(QByteArray(1, '\0')).Bytes);
}

void Templates(const QString& folder, const TSeedWriter& write) {
  write(folder, "fixtures", TemplateFile(FixtureTemplates()));
  // This file and the next have roots other than a template list; the sizes come in both
  // millimetres and inches, and only A4 has a pwg_size.
  write(folder, "paper-sizes",
        "<?xml version=\"1.0\"?>\n<Glabels-paper-sizes>\n"
        "  <Paper-size id=\"A4\" _name=\"A4\" pwg_size=\"iso_a4\" width=\"210mm\" height=\"297mm\"/>\n"
        "  <Paper-size id=\"US-Letter\" _name=\"US Letter\" width=\"8.5in\" height=\"11in\"/>\n"
        "</Glabels-paper-sizes>\n");
  write(folder, "categories",
        "<?xml version=\"1.0\"?>\n<Glabels-categories>\n"
        "  <Category id=\"label\" _name=\"Labels\"/>\n  <Category id=\"round-label\" _name=\"Round labels\"/>\n"
        "</Glabels-categories>\n");
}

}  // namespace

void WriteReaderSeeds(const QString& root, const TSeedWriter& write) {
  ImportFiles(root + "/Import", write);
  Bitmaps(root + "/Bitmap", write);
  MetaFiles(root + "/MetaFile", write);
  OleData(root + "/OleData", write);
  Templates(root + "/StockTemplate", write);
}
