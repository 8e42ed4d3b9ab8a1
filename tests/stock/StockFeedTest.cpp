// The roll settings beside the definition file: what is written reads back, a damaged file
// leaves every stock a sheet, and they follow the label types they belong to.
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelTypes.h"
#include "stock/StockFeed.h"
#include "support/TempFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Label types and feeds are shared by the whole process, so TearDown() empties both before the
// next test.
class StockFeedTest : public ::testing::Test {
protected:
  // The stream must know both types before a collection of label types can be saved and loaded
  // again.
  void SetUp() override {
    RegisterLabelTypeStream();
    RegisterCollectionType();
  }
  void TearDown() override {
    SetLabelTypes(nullptr);
    // There is no such file, and a missing file means no feeds, so this clears those the test has
    // set.
    LoadStockFeeds(Dir.Path("none.LDF"));
  }
  TTempFolder Dir;
};

TEST_F(StockFeedTest, TheFileSitsBesideTheDefinitionFileAndReadsBackWhatWasWritten) {
  EXPECT_EQ(StockFeedFileName("/data/TAGWRITE.LDF"), "/data/TAGWRITE.FEED");
  // The names hold quotes, brackets, an equals sign and Japanese letters, which would break a
  // format that does not escape its keys.
  const TStockFeeds feeds{
      {"Roll 4 x 6 in", {true, TFeedDirection::Portrait, TTapeLength::None}},
      {"Address \"89\" x 28 mm [turned] = ok", {true, TFeedDirection::Landscape, TTapeLength::None}},
      {QString::fromUtf8("Tape 12 mm \u2014 \u30e9\u30d9\u30eb"), {true, TFeedDirection::Landscape, TTapeLength::Auto}},
      {"Tape fixed", {true, TFeedDirection::Portrait, TTapeLength::Fixed}},
  };
  ASSERT_TRUE(WriteStockFeeds(Dir.Path("TAGWRITE.FEED"), feeds));
  QString problem;
  EXPECT_EQ(ReadStockFeeds(Dir.Path("TAGWRITE.FEED"), &problem), feeds);
  EXPECT_TRUE(problem.isEmpty());
}

TEST_F(StockFeedTest, AMissingOrDamagedFileLeavesEveryStockASheet) {
  // The second case gives its length, 3 + 8 = 11 bytes, because it starts with a zero byte at
  // which a plain C string would end.
  const std::pair<const char*, QByteArray> files[] = {
      {"truncated", "{\"types\": {\"Roll\": {\"onePerPage\": tr"},
      {"not json", QByteArray("\x00\xff\xfe garbage", 11)},
      {"wrong shapes", "{\"types\": [1, 2], \"x\": {}}"},
      {"wrong values", "{\"types\": {\"Roll\": {\"onePerPage\": \"yes\", \"tape\": 7}}}"},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    Dir.WriteAll("TAGWRITE.FEED", bytes);
    const TStockFeeds feeds = ReadStockFeeds(Dir.Path("TAGWRITE.FEED"));
    EXPECT_TRUE(feeds.empty());
  }
  // A missing file is the normal state without rolls, so unlike a damaged one it reports no
  // problem.
  QString problem;
  EXPECT_TRUE(ReadStockFeeds(Dir.Path("absent.FEED"), &problem).empty());
  EXPECT_TRUE(problem.isEmpty());
}

TEST_F(StockFeedTest, ADamagedFileIsToldAndKeptAsideWhenTheFeedsAreSavedAgain) {
  SetLabelTypes(std::make_unique<TCollection>(10, 5));
  const QString defs = Dir.Path("TAGWRITE.LDF");
  // The definition file has to exist first: loading it is what reads the feeds beside it.
  ASSERT_TRUE(SaveLabelTypes(defs));
  Dir.WriteAll("TAGWRITE.FEED", "{\"types\": {\"Roll\": {\"onePer");
  TModalDriver driver;
  // The answer must be set up before LoadLabelTypes(), which shows the message while it runs.
  driver.MessageBox(IDOK);
  LoadLabelTypes(defs);
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox)[0].Text.contains("TAGWRITE.FEED cannot be read"));
  EXPECT_FALSE(StockFeedOf("Roll").IsRoll());
  // Gives the next save something to write, so the damaged file has to make way.
  SetStockFeed("Tape", {true, TFeedDirection::Portrait, TTapeLength::Auto});
  ASSERT_TRUE(SaveLabelTypes(defs));
  // The damaged bytes are kept unchanged, and the new file holds Tape alone: nothing is salvaged
  // from the old text.
  EXPECT_EQ(Dir.ReadAll("TAGWRITE.FEED.damaged"), "{\"types\": {\"Roll\": {\"onePer");
  EXPECT_EQ(ReadStockFeeds(Dir.Path("TAGWRITE.FEED")).size(), 1u);
}

TEST_F(StockFeedTest, FeedsAreSavedWithTheDefinitionsAndLeaveWithADeletedType) {
  SetLabelTypes(std::make_unique<TCollection>(10, 5));
  LabelTypes().Insert(std::make_unique<TLabelType>("Roll", 1, 1, 62, 29, 0, 0, 0, 0, QString(), true));
  LabelTypes().Insert(std::make_unique<TLabelType>("Sheet", 3, 7, 63.5, 38.1, 15, 7, 2.5, 0, QString(), true));
  const QString defs = Dir.Path("TAGWRITE.LDF");
  // No roll among them: no second file.
  ASSERT_TRUE(SaveLabelTypes(defs));
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("TAGWRITE.FEED")));

  // From now on there is a roll, so saving must write the second file. Loading then has to bring
  // the feed back and leave Sheet without one.
  SetStockFeed("Roll", {true, TFeedDirection::Landscape, TTapeLength::None});
  ASSERT_TRUE(SaveLabelTypes(defs));
  LoadLabelTypes(defs);
  EXPECT_TRUE(StockFeedOf("Roll").IsRoll());
  EXPECT_EQ(StockFeedOf("Roll").Direction, TFeedDirection::Landscape);
  EXPECT_FALSE(StockFeedOf("Sheet").IsRoll());

  DeleteLabelType(LabelTypes().IndexOf(FindLabelType("Roll")));
  ASSERT_TRUE(SaveLabelTypes(defs));
  // Loads again so that the check covers the file too: a feed left there would return with this
  // call.
  LoadLabelTypes(defs);
  EXPECT_FALSE(StockFeedOf("Roll").IsRoll());
}

}  // namespace
