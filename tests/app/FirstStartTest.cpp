// The program started on a data folder of its own, as a new user starts it: with the shipped
// stocks on a first start, with the message when only the definition file went missing.
#include "FrameFixture.h"

#include "platform/windows/Dialog.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelTypes.h"
#include "stock/StockFeed.h"
#include "support/EnvVar.h"

namespace {

class FirstStart : public ::testing::Test {
protected:
  void TearDown() override {
    Home.reset();
    InitProgram();  // the test program's own data folder again
  }
  // The program as it starts with TAGWRITE_HOME on the folder.
  std::unique_ptr<TLabFrame> StartIn(const QString& folder) {
    Home = std::make_unique<TEnvVar>("TAGWRITE_HOME", folder);
    InitProgram();
    std::unique_ptr<TLabFrame> frame = TLabApp().InitInstance(QString());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    return frame;
  }
  // The entries Select Label Type offers.
  static QStringList Offered(TLabFrame& frame) {
    QStringList entries;
    TModalDriver driver;
    driver.Dialog("LABSEL")
        .Do([&](TDialog& d) {
          auto* combo = d.ControlAs<TComboBox>(401);
          for (int i = 0; i < combo->GetCount(); ++i) entries << combo->GetString(i);
        })
        .Cancel();
    frame.Command(cmSelectLabelType);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    return entries;
  }

  TTempFolder Dir;
  std::unique_ptr<TEnvVar> Home;
};

}  // namespace

TEST_F(FirstStart, AnEmptyDataFolderOffersTheShippedStocks) {
  auto frame = StartIn(Dir.Path("home"));
  const QStringList offered = Offered(*frame);
  EXPECT_EQ(offered.size(), 27);  // the rows of resources/labeltypes.txt
  for (const char* name : {"A4 Address 3 x 7, 63.5 x 38.1 mm", "Letter Address 3 x 10, 2.625 x 1 in"})
    EXPECT_TRUE(offered.contains(name)) << name;
  // The first label window is on the first of them.
  ASSERT_TRUE(frame->ActiveLabWindow());
  ASSERT_TRUE(frame->ActiveLabWindow()->LabelType);
  EXPECT_EQ(frame->ActiveLabWindow()->LabelType->Name, "A4 Address 3 x 7, 63.5 x 38.1 mm");
}

TEST_F(FirstStart, TheShippedLabelPrinterStocksPrintALabelPerPage) {
  auto frame = StartIn(Dir.Path("home"));
  EXPECT_TRUE(QFileInfo::exists(Dir.Path("home/TAGWRITE.FEED")));
  const struct {
    const char* Name;
    TStockFeed Feed;
  } shipped[] = {
      {"Roll Address 89 x 28 mm", {true, TFeedDirection::Landscape, TTapeLength::None}},
      {"Roll Label 62 x 29 mm", {true, TFeedDirection::Portrait, TTapeLength::None}},
      {"Roll Shipping 4 x 6 in", {true, TFeedDirection::Portrait, TTapeLength::None}},
      {"Roll Shelf 2.25 x 1.25 in", {true, TFeedDirection::Portrait, TTapeLength::None}},
      {"Tape 62 mm, length follows content", {true, TFeedDirection::Portrait, TTapeLength::Auto}},
      {"A4 Address 3 x 7, 63.5 x 38.1 mm", {}},
  };
  for (const auto& s : shipped) {
    EXPECT_TRUE(FindLabelType(s.Name)) << s.Name;
    EXPECT_EQ(StockFeedOf(s.Name), s.Feed) << s.Name;
  }
}

TEST_F(FirstStart, AFolderThatLostOnlyItsDefinitionsSaysSoAndStartsEmpty) {
  Dir.WriteAll("TAGWRITE.INI", "[Defaults]\r\nMDIBackground=0\r\n");
  TModalDriver driver;
  driver.MessageBox(IDOK);
  auto frame = StartIn(Dir.Path(""));
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox)[0].Text, "Unable to load label definition file");
  EXPECT_EQ(LabelTypeCount(), 0);
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("TAGWRITE.LDF")));
}
