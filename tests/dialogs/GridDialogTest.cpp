// "GRID" as a person uses it: the record shown and taken back, decimal-only edits of 8
// characters, the unit buttons, Cancel.
#include "dialogs/GridDialog.h"

#include "platform/windows/Edit.h"
#include "platform/windows/ModalDriver.h"

#include <QGroupBox>
#include <QRadioButton>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The dialog works on the caller's record, which is how the tests see what OK wrote or Cancel
// left.
int RunGrid(TGridSettings& grid) { return TGridDialog(nullptr, "GRID", &grid).ExecDialog(); }

QString TextOf(TDialog& dialog, int id) { return dialog.ControlAs<TEdit>(id)->GetText(); }

}  // namespace

TEST(GridDialog, ShowsTheRecordInItsControls) {
  TModalDriver driver;
  QString caption, horz, vert, dimensions, units, inches, millimetres;
  // Both flags start as the opposite of what is expected, so the test fails if the lambda never
  // runs.
  bool inchesOn = false, millimetresOn = true;
  size_t size = 0;
  driver.Dialog("GRID")
      .Do([&](TDialog& d) {
        caption = d.windowTitle();
        size = d.TransferSize();
        horz = TextOf(d, 101);
        vert = TextOf(d, 102);
        inches = static_cast<QRadioButton*>(d.GetDlgItem(103))->text();
        millimetres = static_cast<QRadioButton*>(d.GetDlgItem(104))->text();
        inchesOn = d.IsDlgButtonChecked(103) == BF_CHECKED;
        millimetresOn = d.IsDlgButtonChecked(104) == BF_CHECKED;
        dimensions = static_cast<QGroupBox*>(d.GetDlgItem(106))->title();
        units = static_cast<QGroupBox*>(d.GetDlgItem(107))->title();
      })
      .Cancel();
  // A record left as constructed supplies the expected defaults: 0.0625 in both directions,
  // measured in inches.
  TGridSettings grid;
  EXPECT_EQ(RunGrid(grid), IDCANCEL);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  EXPECT_EQ(caption, "Define Grid");
  EXPECT_EQ(size, sizeof(TGridSettings));
  // The fixed number pins the record's layout; comparing with sizeof alone would still pass if
  // both sides grew together.
  EXPECT_EQ(size, 22u);
  EXPECT_EQ(horz, "0.0625");
  EXPECT_EQ(vert, "0.0625");
  EXPECT_TRUE(inchesOn);
  EXPECT_FALSE(millimetresOn);
  EXPECT_EQ(inches, "Inches");
  EXPECT_EQ(millimetres, "Millimetres");
  EXPECT_EQ(dimensions, "Dimensions");
  EXPECT_EQ(units, "Units");
}

TEST(GridDialog, OkWritesTheRecordAndCancelLeavesIt) {
  TGridSettings grid;
  {
    TModalDriver driver;
    // Nine digits are typed into a box that holds eight, so the last is dropped and "12345678" is
    // stored. Pressing 104 also turns the other unit button off, and both words of the record
    // change.
    driver.Dialog("GRID").Retype(101, "2.5").Retype(102, "123456789").Press(104).Ok();
    EXPECT_EQ(RunGrid(grid), IDOK);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  }
  EXPECT_STREQ(grid.HorzText, "2.5");
  EXPECT_STREQ(grid.VertText, "12345678");  // eight characters and the zero
  EXPECT_EQ(grid.Inches, 0);
  EXPECT_EQ(grid.Millimetres, 1);

  // Taken after the OK run, so the Cancel run is measured against the edited record and not
  // against the defaults.
  const TGridSettings before = grid;
  TModalDriver driver;
  driver.Dialog("GRID").Retype(101, "9").Press(103).Cancel();
  EXPECT_EQ(RunGrid(grid), IDCANCEL);
  EXPECT_EQ(std::memcmp(&grid, &before, sizeof grid), 0);
}

// Two checks at different moments: "x" is refused at the key, so "1" remains, while "1.2.3"
// consists of allowed characters and fails as a whole on OK. The message is answered, the dialog
// stays open, and the corrected "3" lets the second OK through.
TEST(GridDialog, OnlyDecimalNumbersPass) {
  TModalDriver driver;
  QString typed;
  // Letters are refused as typed; two points make no number and keep the dialog open.
  driver.Dialog("GRID")
      .Retype(101, "1x")
      .Do([&](TDialog& d) { typed = TextOf(d, 101); })
      .Retype(102, "1.2.3")
      .Ok()
      .Retype(102, "3")
      .Ok();
  driver.MessageBox(IDOK);
  TGridSettings grid;
  EXPECT_EQ(RunGrid(grid), IDOK);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  EXPECT_EQ(typed, "1");
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  // Exactly one box: the refused letter must not raise a message, and neither may the second OK.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Decimal Value Required");
  EXPECT_STREQ(grid.HorzText, "1");
  EXPECT_STREQ(grid.VertText, "3");
}
