// Labels, Label Printer Feed: a stock of the user's own becomes a roll, tape or sheet again,
// saved beside the definition file, and its next job prints accordingly.
#include "objects/Commands.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stock/FeedDialog.h"
#include "stock/LabelTypes.h"
#include "stock/StockFeed.h"

#include "app/FrameFixture.h"

namespace {

// The shipped feeds beside the shipped definitions, and none left for the next test.
class FeedDialogTest : public FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    QFile::remove(FeedFile());
    QFile::copy(":/TAGWRITE.FEED", FeedFile());
    QFile::setPermissions(FeedFile(), QFile::ReadOwner | QFile::WriteOwner);
  }
  void TearDown() override {
    QFile::remove(FeedFile());
    LoadStockFeeds(ProgramFiles().DefFileName);
  }
  static QString FeedFile() { return StockFeedFileName(ProgramFiles().DefFileName); }
};

TEST_F(FeedDialogTest, TheFeedDialogShowsAndSetsHowAStockComesOffItsPrinter) {
  auto frame = Start();
  const QString sheet = "A4 Address 3 x 7, 63.5 x 38.1 mm";
  const QString roll = "Roll Address 89 x 28 mm";
  TModalDriver driver;
  bool sidewaysEnabled = true;
  int shown = 0;
  driver.Dialog("FEED")
      .Do([&](TDialog& d) {
        auto* types = d.ControlAs<TComboBox>(TFeedDialog::TypeCombo);
        types->SetSelIndex(types->FindString(sheet));
        d.OnCommand(TFeedDialog::TypeCombo, CBN_SELCHANGE);
        sidewaysEnabled = d.GetDlgItem(TFeedDialog::Sideways)->isEnabled();
        shown = d.ControlAs<TCheckBox>(TFeedDialog::Sheets)->GetCheck();
      })
      .Press(TFeedDialog::AutoTape)
      .Press(TFeedDialog::Sideways)
      .Ok();
  frame->Command(cmLabelPrinterFeed);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  EXPECT_EQ(shown, BF_CHECKED);
  EXPECT_FALSE(sidewaysEnabled);
  EXPECT_EQ(StockFeedOf(sheet), (TStockFeed{true, TFeedDirection::Landscape, TTapeLength::Auto}));
  // Saved: the file read again says so, and the shipped roll kept its own.
  LoadStockFeeds(ProgramFiles().DefFileName);
  EXPECT_EQ(StockFeedOf(sheet).Tape, TTapeLength::Auto);
  EXPECT_TRUE(StockFeedOf(roll).IsRoll());

  driver.Dialog("FEED")
      .Do([&](TDialog& d) {
        auto* types = d.ControlAs<TComboBox>(TFeedDialog::TypeCombo);
        types->SetSelIndex(types->FindString(sheet));
        d.OnCommand(TFeedDialog::TypeCombo, CBN_SELCHANGE);
        shown = d.ControlAs<TCheckBox>(TFeedDialog::AutoTape)->GetCheck();
      })
      .Press(TFeedDialog::Sheets)
      .Ok();
  frame->Command(cmLabelPrinterFeed);
  EXPECT_EQ(shown, BF_CHECKED);
  EXPECT_FALSE(StockFeedOf(sheet).IsRoll());
}

}  // namespace
