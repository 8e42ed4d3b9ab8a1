// The drawing of the sheet in the label type dialogs: the definition shown, on its paper, and
// drawn again as its numbers are typed.
#include "platform/windows/ModalDriver.h"
#include "stock/LabDefDialog.h"
#include "stock/LabDialogs.h"
#include "stock/LabelSheet.h"
#include "stock/LabelTypes.h"
#include "stock/SheetView.h"

#include "PrivateDefinitions.h"

#include <gtest/gtest.h>

namespace {

// A copy of what the dialog showed at one moment, since the dialog is closed by the time the test
// looks at the values.
struct TDrawn {
  int Labels = -1;  // -1: nothing drawn
  QSizeF Paper;     // in points
  bool Shown = false;
};

// The cast is unchecked, so this may be used only on dialogs that derive from TLabDefDialog.
TDrawn Drawn(TDialog& dialog) {
  TDrawn drawn;
  const TSheetView* view = static_cast<TLabDefDialog&>(dialog).Sheet();
  // A missing view and a view without a sheet give the same result: Labels stays -1 and Shown
  // stays false.
  if (!view || !view->Sheet()) return drawn;
  drawn.Labels = int(view->Sheet()->Positions(0).size());
  drawn.Paper = view->Sheet()->SheetSize();
  drawn.Shown = view->isVisible() && view->width() > 100;
  return drawn;
}

}  // namespace

TEST(LabelSheet, PutsAMillimetreTypeOnA4AndAnInchTypeOnLetterWhenItFits) {
  struct TCase {
    TLabelType Type;
    QSizeF Paper;
  };
  // The first type needs 7.2 + 3 x 63.5 + 2 x 2.5 = 202.7 mm of the 210 mm width of A4. The last
  // needs 5 + 400 mm, so its sheet becomes 410 mm by 70 mm.
  const TCase cases[] = {
      {TLabelType("A4 3x8", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true), {595.3, 841.9}},
      {TLabelType("Letter 3x10", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, QString(), false), {612, 792}},
      // Too large for its paper: a sheet just round the labels, margins on both sides.
      {TLabelType("Wide", 2, 1, 200, 50, 10, 5, 0, 0, QString(), true), {(5 * 2 + 400) * 72 / 25.4, 70 * 72 / 25.4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Type.Name.toStdString());
    const TStockEntry sheet = LabelSheet(c.Type);
    EXPECT_NEAR(sheet.SheetSize().width(), c.Paper.width(), 0.5);
    EXPECT_NEAR(sheet.SheetSize().height(), c.Paper.height(), 0.5);
    EXPECT_EQ(sheet.Positions(0).size(), size_t(c.Type.LabelsAcross * c.Type.LabelsDown));
  }
}

TEST(SheetDrawing, SelectLabelTypeDrawsTheChosenDefinitionAndDefineDrawsWhatIsTyped) {
  TPrivateDefinitions definitions;
  TPrivateDefinitions::Add(
      std::make_unique<TLabelType>("Address 3x8", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
  std::vector<TDrawn> seen;
  const auto note = [&](TDialog& d) { seen.push_back(Drawn(d)); };
  TModalDriver driver;
  // Scripts are queued before the dialogs open, because each call below returns only when its
  // dialog has closed.
  driver.Dialog("LABSEL").Do(note).Cancel();
  TLabelType* chosen = LabelTypeAt(0);
  SelectLabelType(nullptr, chosen);
  // The notes give seen[1] on opening, seen[2] after typing 2 across and 5 down, which makes 10
  // labels, and seen[3] after clearing the width.
  driver.Dialog("LABDEF")
      .Do(note)
      .Type(301, "New")
      .Retype(101, "2")
      .Retype(102, "5")
      .Do(note)
      .Retype(103, "")
      .Do(note)
      .Cancel();
  RunLabelTypeDialog(nullptr, TLabelTypeDialogKind::Define);
  // A step that the driver could not carry out shows up here, before the snapshots are judged.
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].Labels, 24);
  EXPECT_TRUE(seen[0].Shown);
  EXPECT_NEAR(seen[0].Paper.width(), 595.3, 0.5);
  EXPECT_EQ(seen[2].Labels, 10);
  EXPECT_EQ(seen[3].Labels, -1);  // no width: nothing to draw
}
