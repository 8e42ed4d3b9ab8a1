#pragma once
// Label printer stocks in a data folder of their own, a label of import fields (and what a test
// adds) over a five-record data file, and the real program run on them without a display.
#include "document/LabFile.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/ImportObject.h"
#include "objects/TextObject.h"
#include "stock/LabelType.h"
#include "stock/StockFeed.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace tw_roll_fixture {

constexpr double PointsPerMm = 72 / 25.4;

struct TStock {
  const char* Name;
  double Width, Height, Top, Left;
  bool Metric;
  TStockFeed Feed;
};

const TStock Stocks[] = {
    {"Shipping 4 x 6 in", 4, 6, 0, 0, false, {true, TFeedDirection::Portrait, TTapeLength::None}},
    {"Address 89 x 28 mm", 89, 28, 0, 0, true, {true, TFeedDirection::Landscape, TTapeLength::None}},
    {"Tape 62 mm", 62, 196, 2, 0, true, {true, TFeedDirection::Portrait, TTapeLength::Auto}},
    {"Tape 62 mm fixed", 62, 96, 2, 0, true, {true, TFeedDirection::Portrait, TTapeLength::Fixed}},
    {"Tape 12 mm", 196, 12, 0, 2, true, {true, TFeedDirection::Landscape, TTapeLength::Auto}},
    {"Sheet label", 63.5, 38.1, 15.15, 7.2, true, {}},
};

class TRollFixture : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    TCollection types(10, 5);
    TStockFeeds feeds;
    for (const TStock& s : Stocks) {
      types.Insert(
          std::make_unique<TLabelType>(s.Name, 1, 1, s.Width, s.Height, s.Top, s.Left, 0, 0, QString(), s.Metric));
      feeds[s.Name] = s.Feed;
    }
    TBufStream out(Dir.Path("TAGWRITE.LDF"), stCreate, 512);
    out.Put(&types);
    out.Close();
    ASSERT_EQ(out.Status, stOk);
    ASSERT_TRUE(WriteStockFeeds(Dir.Path("TAGWRITE.FEED"), feeds));
    Dir.WriteAll("data.csv", "Ann,Bo,Cy\nDee,,\nEd,Flo,\nGus,Hal,Ivy\nJo,,\n");
  }

  // Import fields 1 to 3, one below (or, across, beside) the other: the further a record's data
  // goes, the longer its label.
  void WriteLabel(const QString& type, bool across = false, const std::function<void(TPasteWindow&)>& more = {}) const {
    TPasteWindow canvas(nullptr);
    canvas.LabelTypeName = type;
    canvas.Import.FileName = Dir.Path("data.csv");
    canvas.Import.Ascii = true;
    for (int field = 1; field <= 3; ++field) {
      auto* obj = new TImportObject(&canvas);
      obj->IsNew = false;
      obj->FieldNumber = int16_t(field);
      obj->Text = QString("Import Field %1").arg(field);
      obj->Attr.X = int16_t(across ? 10 + (field - 1) * 220 : 10);
      obj->Attr.Y = int16_t(across ? 8 : 10 + (field - 1) * 200);
      obj->Attr.W = 200;
      obj->Attr.H = 24;
    }
    if (more) more(canvas);
    ASSERT_EQ(WriteLabelFile(Dir.Path("label.twl"), canvas), stOk);
  }

  // The stocks a new user starts with, in place of the test's own.
  void UseShippedStocks() const {
    for (const char* name : {"TAGWRITE.LDF", "TAGWRITE.FEED"}) {
      QFile::remove(Dir.Path(name));
      ASSERT_TRUE(QFile::copy(QString(TW_BINARY_DIR "/") + name, Dir.Path(name)));
    }
  }

  int Print(const QStringList& options) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("TAGWRITE_HOME", Dir.Path(""));
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
    if (!CupsServer.isEmpty()) env.insert("CUPS_SERVER", CupsServer);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TW_BINARY_DIR "/tagwright", QStringList{"--print", Dir.Path("label.twl")} + options);
    p.waitForFinished(60000);
    Err = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  }

  // Each page's size in millimetres, as pdfinfo reads it.
  std::vector<QSizeF> PageSizes(const QString& pdf) const {
    const QString info = ToolOutput("pdfinfo", {"-f", "1", "-l", "9999", Dir.Path(pdf)});
    std::vector<QSizeF> sizes;
    for (const auto& m : QRegularExpression("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts").globalMatch(info))
      sizes.emplace_back(m.captured(1).toDouble() / PointsPerMm, m.captured(2).toDouble() / PointsPerMm);
    return sizes;
  }

  static void ExpectSize(QSizeF actual, QSizeF expected) {
    EXPECT_NEAR(actual.width(), expected.width(), 0.2);
    EXPECT_NEAR(actual.height(), expected.height(), 0.2);
  }

  TTempFolder Dir;
  QString CupsServer;  // the scheduler the program prints to; empty: the machine's
  mutable QString Err;
};

}  // namespace tw_roll_fixture

using tw_roll_fixture::TRollFixture;
