#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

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

}  // namespace

TEST(Dump, TheShippedDefinitionFileListsItsStocksInFileOrder) {
  const TRun run = Dump(TW_BINARY_DIR "/TAGWRITE.LDF");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const QJsonObject root = QJsonDocument::fromJson(run.Out).object();
  EXPECT_EQ(root["type"].toInt(), 50);
  const QJsonArray items = root["items"].toArray();
  EXPECT_GE(items.size(), 15);
  EXPECT_EQ(root["Count"].toInt(), items.size());
  const QJsonObject first = items[0].toObject()["TLabelType"].toObject();
  EXPECT_EQ(first["Name"].toString(), "A4 Address 3 x 7, 63.5 x 38.1 mm");
  EXPECT_EQ(first["LabelWidth"].toDouble(), 63.5);
  // Fields come in the order of the record, not sorted.
  EXPECT_LT(run.Out.indexOf("\"Name\""), run.Out.indexOf("\"LabelsAcross\""));
  EXPECT_LT(run.Out.indexOf("\"VerticalGap\""), run.Out.indexOf("\"Notes\""));
}

TEST(Dump, RealsAreExactAndAbsentStringsNull) {
  TTempFolder dir;
  // Sheet 24 of 33.9 mm (not exactly 33.9 as a Real48) and no notes.
  dir.WriteAll("a.ldf", QByteArray::fromHex("320001001E000A00E90308005368656574203234030008008600000000"
                                            "7E869A9999990784666666664E836666666666820000000020000000"
                                            "000000000001"));
  const TRun run = Dump(dir.Path("a.ldf"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const QJsonObject t = QJsonDocument::fromJson(run.Out).object()["items"].toArray()[0].toObject()["TLabelType"].toObject();
  EXPECT_EQ(t["LabelHeight"].toDouble(), 33.90000000002328);
  EXPECT_TRUE(t["Notes"].isNull());
  EXPECT_EQ(t["Metric"].toBool(), true);
}

TEST(Dump, AFileThatCannotBeReadExitsWithOneAndAMessage) {
  TTempFolder dir;
  dir.WriteAll("cut.ldf", QByteArray::fromHex("320001001E000A00E903080053"));
  const struct {
    QString file;
    const char* says;
  } cases[] = {
      {dir.Path("cut.ldf"), "damaged or cut short"},
      {dir.Path("missing.ldf"), "cannot be opened"},
  };
  for (const auto& c : cases) {
    const TRun run = Dump(c.file);
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains(c.file)) << run.Err;
    EXPECT_TRUE(run.Err.contains(c.says)) << run.Err;
  }
}
