// Label printer stocks printed by the real program: a page per label of the stock's size, turned
// where the printer feeds the label sideways, tape cut to its content, and every count, copy,
// skip and merge as on sheets.
#include "document/LabFile.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/ImportObject.h"
#include "objects/TextObject.h"
#include "stock/LabelType.h"
#include "stock/StockFeed.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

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
};

class RollPrint : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    TCollection types(10, 5);
    TStockFeeds feeds;
    for (const TStock& s : Stocks) {
      types.Insert(std::make_unique<TLabelType>(s.Name, 1, 1, s.Width, s.Height, s.Top, s.Left, 0, 0, QString(),
                                                s.Metric));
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
  void WriteLabel(const QString& type, bool across = false) const {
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
    ASSERT_EQ(WriteLabelFile(Dir.Path("label.twl"), canvas), stOk);
  }

  int Print(const QStringList& options) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("TAGWRITE_HOME", Dir.Path(""));
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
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
  mutable QString Err;
};

TEST_F(RollPrint, EachLabelIsAPageOfTheStocksSizeWithCountsCopiesAndSkipsAsOnSheets) {
  struct TCase {
    const char* Stock;
    QStringList Options;
    int Pages;
    QSizeF PageMm;
  } cases[] = {
      {"Shipping 4 x 6 in", {"--until-data-ends"}, 5, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--until-data-ends", "--copies", "2"}, 10, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--labels", "3", "--page-copies", "2"}, 6, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--pages", "4"}, 4, {101.6, 152.4}},
      // Skipped positions are labels left blank at the start of the roll.
      {"Shipping 4 x 6 in", {"--labels", "2", "--skip", "3"}, 5, {101.6, 152.4}},
      // Fed sideways: the page the printer gets is the label turned.
      {"Address 89 x 28 mm", {"--until-data-ends"}, 5, {28, 89}},
      {"Tape 62 mm fixed", {"--until-data-ends"}, 5, {62, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Stock) + " " + c.Options.join(' ').toStdString());
    WriteLabel(c.Stock);
    ASSERT_EQ(Print(c.Options + QStringList{"--output", Dir.Path("out.pdf")}), 0) << Err.toStdString();
    const std::vector<QSizeF> sizes = PageSizes("out.pdf");
    ASSERT_EQ(int(sizes.size()), c.Pages);
    for (QSizeF size : sizes) ExpectSize(size, c.PageMm);
  }
}

TEST_F(RollPrint, MergedRecordsLandOnTheirOwnPagesInOrder) {
  WriteLabel("Shipping 4 x 6 in");
  ASSERT_EQ(Print({"--until-data-ends", "--skip", "1", "--output", Dir.Path("out.pdf")}), 0) << Err.toStdString();
  ASSERT_EQ(PdfPageCount(Dir.Path("out.pdf")), 6);
  EXPECT_TRUE(PdfPageText(Dir.Path("out.pdf"), 1).trimmed().isEmpty());
  const char* first[] = {"Ann", "Dee", "Ed", "Gus", "Jo"};
  for (int page = 2; page <= 6; ++page) EXPECT_TRUE(PdfPageText(Dir.Path("out.pdf"), page).contains(first[page - 2]));
}

TEST_F(RollPrint, TapeFollowingItsContentIsCutAMarginAfterWhatEachLabelPrints) {
  for (const auto& [stock, across] : {std::pair{"Tape 62 mm", false}, std::pair{"Tape 12 mm", true}}) {
    SCOPED_TRACE(stock);
    WriteLabel(stock, across);
    ASSERT_EQ(Print({"--labels", "3", "--output", Dir.Path("tape.pdf")}), 0) << Err.toStdString();
    const std::vector<QSizeF> sizes = PageSizes("tape.pdf");
    ASSERT_EQ(sizes.size(), 3u);
    // Records of three, one and two fields: the lengths follow, the width is the tape's.
    EXPECT_GT(sizes[0].height(), sizes[2].height() + 20);
    EXPECT_GT(sizes[2].height(), sizes[1].height() + 20);
    for (QSizeF size : sizes) EXPECT_NEAR(size.width(), across ? 12 : 62, 0.2);
    EXPECT_LT(sizes[0].height(), 200);
  }
}

}  // namespace
