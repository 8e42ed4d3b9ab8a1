// The print options dialog on its own: the count it asks for is there to edit only while it
// means something.
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/PrintOptionsDialog.h"

#include <gtest/gtest.h>

TEST(PrintOptionsDialog, TheCountIsGreyedWhileTheDataFileSaysHowMany) {
  struct TCase {
    const char* Name;
    uint16_t Labels, Pages, UntilData;  // the mode the record starts in
    bool CountAtStart;
  };
  const TCase cases[] = {{"labels", 1, 0, 0, true}, {"pages", 0, 1, 0, true}, {"until data", 0, 0, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPrintOptions options;
    options.LabelsMode = c.Labels;
    options.PagesMode = c.Pages;
    options.UntilDataEnds = c.UntilData;
    std::vector<bool> enabled;
    const auto note = [&](TDialog& d) { enabled.push_back(d.GetDlgItem(103)->isEnabled()); };
    TModalDriver driver;
    driver.Dialog("PRINTWHAT").Do(note).Press(107).Do(note).Press(105).Do(note).Press(107).Press(104).Do(note).Cancel();
    TPrintOptionsDialog dialog(nullptr, &options, true, nullptr, nullptr);
    dialog.ExecDialog();
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    EXPECT_EQ(enabled, (std::vector<bool>{c.CountAtStart, false, true, true}));
  }
}
