/*
 * Runs the built program with --dump on definition and label files and checks what comes back:
 * exit status, JSON on standard output and messages on standard error. Dump starts a process for
 * each file and returns the three in a TRun. The input is the shipped definition file or bytes
 * written to a temporary folder, put together from hex or by the nested-record helpers.
 */
#include "app/JsonDumper.h"
#include "stream/Stream.h"
#include "support/JsonText.h"
#include "support/NestedRecords.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Out stays as raw bytes because some checks concern the order of keys and the indentation, which
// parsing would lose.
struct TRun {
  int Status = -1;
  QByteArray Out;
  QString Err;
};

TRun Dump(const QString& file) {
  QProcess p;
  p.start(TW_BINARY_DIR "/tagwright", {"--dump", file});
  p.waitForFinished(30000);
  return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// The worked example: Sheet 24 of 33.9 mm (not exactly 33.9 as a Real48) and no notes.
const QByteArray Sheet24Type = QByteArray::fromHex(
    "E90308005368656574203234030008008600000000"
    "7E869A9999990784666666664E836666666666820000000020000000"
    "000000000001");
// Eight bytes come before the record. The cut file below keeps 13 bytes, so its read ends five
// bytes into the record.
const QByteArray Sheet24File = QByteArray::fromHex("320001001E000A00") + Sheet24Type;

}  // namespace

TEST(Dump, TheShippedDefinitionFileListsItsStocksInFileOrder) {
  const TRun run = Dump(TW_BINARY_DIR "/TAGWRITE.LDF");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const QJsonObject root = QJsonDocument::fromJson(run.Out).object();
  EXPECT_EQ(root["type"].toInt(), 50);
  const QJsonArray items = root["items"].toArray();
  EXPECT_GE(items.size(), 15);
  // Count is the number stored in the file, so it has to agree with the items actually listed.
  EXPECT_EQ(root["Count"].toInt(), items.size());
  const QJsonObject first = items[0].toObject()["TLabelType"].toObject();
  EXPECT_EQ(first["Name"].toString(), "A4 Address 3 x 7, 63.5 x 38.1 mm");
  EXPECT_EQ(first["LabelWidth"].toDouble(), 63.5);
  // Fields come in the order of the record, not sorted.
  EXPECT_LT(run.Out.indexOf("\"Name\""), run.Out.indexOf("\"LabelsAcross\""));
  // The order is looked up in the raw output because QJsonObject sorts its keys.
  EXPECT_LT(run.Out.indexOf("\"VerticalGap\""), run.Out.indexOf("\"Notes\""));
  EXPECT_TRUE(run.Err.isEmpty()) << run.Err;
}

TEST(Dump, RealsAreExactAndAbsentStringsNull) {
  TTempFolder dir;
  dir.WriteAll("a.ldf", Sheet24File);
  const TRun run = Dump(dir.Path("a.ldf"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const QJsonObject t =
      QJsonDocument::fromJson(run.Out).object()["items"].toArray()[0].toObject()["TLabelType"].toObject();
  // A Real48 has 40 significant bits, so near 33.9 its steps are 2^-34, about 5.8e-11. The nearest
  // value lies about 2.3e-11 above 33.9, and a double holds it exactly; output rounded to 33.9
  // would fail.
  EXPECT_EQ(t["LabelHeight"].toDouble(), 33.90000000002328);
  // A missing key would give an undefined value, for which isNull() is false, so this also proves
  // that Notes is written.
  EXPECT_TRUE(t["Notes"].isNull());
  EXPECT_EQ(t["Metric"].toBool(), true);
}

// Whatever stops the read, the output is the valid JSON of what was read and the message says why.
TEST(Dump, AFileThatCannotBeReadGivesValidJsonExitOneAndAMessageThatSaysWhy) {
  TTempFolder dir;
  const QByteArray labelType = Sheet24Type;
  // Each file breaks one rule, and says is the part of the message that names it. In count.ldf the
  // count bytes FD3F, low byte first, are 0x3FFD or 16381, one above the largest count allowed.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"cut.ldf", Sheet24File.left(13), "damaged or cut short"},
      {"unknown.ldf", QByteArray::fromHex("320001001E000A00E307"), "unknown record type 2019"},
      {"deep-windows.twl", NestedLabel(100), "nested more than 64 deep"},
      {"deeper-windows.twl", NestedLabel(2300), "nested more than 64 deep"},
      {"deepest-windows.twl", NestedLabel(26000), "nested more than 64 deep"},
      {"deep-collections.ldf", NestedCollections(2300), "nested more than 64 deep"},
      {"deep-object.clp", NestedObject(26000), "nested more than 64 deep"},
      {"type-on-label.twl", LabelHolding(labelType), "a TLabelType record (type 1001) where a label object belongs"},
      {"label-on-label.twl", LabelHolding(NestedLabel(1)),
       "a TPasteWindow record (type 2001) where a label object belongs"},
      {"label-in-stock.ldf", QByteArray::fromHex("320001001E000A00") + NestedLabel(1),
       "a TPasteWindow record (type 2001) where a label type belongs"},
      {"count.ldf", QByteArray::fromHex("3200FD3F1E000A00") + labelType, "item count is out of range (0 to 16380)"},
  };
  for (const auto& c : cases) {
    dir.WriteAll(c.name, c.bytes);
    const TRun run = Dump(dir.Path(c.name));
    EXPECT_EQ(run.Status, 1) << c.name;
    // The read stops partway, yet every bracket opened by then must be closed for this to pass.
    EXPECT_TRUE(IsJsonText(run.Out)) << c.name << "\n" << run.Out.left(2000).toStdString();
    EXPECT_TRUE(run.Err.contains(dir.Path(c.name))) << run.Err;
    EXPECT_TRUE(run.Err.contains(c.says)) << c.name << ": " << run.Err;
  }
  const TRun missing = Dump(dir.Path("missing.ldf"));
  EXPECT_EQ(missing.Status, 1);
  // Nothing was read, so the whole output is the JSON value null, which is still valid JSON.
  EXPECT_EQ(missing.Out, "null\n");
  EXPECT_TRUE(missing.Err.contains("cannot be opened")) << missing.Err;
}

TEST(Dump, AFileNestedToTheLimitReadsWithLinesThatStopGrowing) {
  TTempFolder dir;
  dir.WriteAll("deep.twl", NestedLabel(MaxRecordDepth));
  const TRun run = Dump(dir.Path("deep.twl"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  ASSERT_TRUE(IsJsonText(run.Out));
  // Equality shows that the indentation reaches its cap as well as keeping to it, at two spaces a
  // level.
  EXPECT_EQ(DeepestIndent(run.Out), 2 * TJsonDumper::MaxIndentLevels);
}

TEST(Dump, BytesAfterTheRecordAreToldAndTheRecordStillShown) {
  TTempFolder dir;
  dir.WriteAll("a.ldf", Sheet24File);
  dir.WriteAll("tail.ldf", Sheet24File + "XYZ");
  const TRun plain = Dump(dir.Path("a.ldf"));
  const TRun tail = Dump(dir.Path("tail.ldf"));
  EXPECT_EQ(tail.Status, 0);
  // The extra bytes leave status and JSON as they were; only standard error tells of them.
  EXPECT_EQ(tail.Out, plain.Out);
  EXPECT_TRUE(tail.Err.contains("has 3 bytes after its record")) << tail.Err;
}
