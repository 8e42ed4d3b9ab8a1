// The edit checks as a person meets them: typed into a real dialog through the modal driver.
#include "dialogs/BeepRangeValidator.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/DecimalEdit.h"
#include "dialogs/DefaultEdit.h"
#include "dialogs/RequiredValidator.h"
#include "platform/windows/ModalDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Like the label type dialog: name (required), labels across (1 to 99), width (decimal), and a
// serial starting number (0 to 2147483647).
TDialogTemplate FieldsTemplate() {
  using namespace Ctl;
  // The ids here must match those the TEdit objects of TFieldsDialog are made with. The row order
  // matters too: RefusedTabKeepsTheFocus expects Tab to go from 101 to 103.
  return TDialogTemplate{"Fields",
                         {{LText("&Name:"), Edit(301)},
                          {LText("Labels Across:"), Edit(101)},
                          {LText("Label Width:"), Edit(103)},
                          {LText("Starting Number:"), Edit(102)},
                          {DefPushButton(IDOK, "&OK"), PushButton(IDCANCEL, "&Cancel")}}};
}

// The edits are created in the order 301, 101, 103, 102 with sizes 80, 8, 8 and 11. TRecord in
// TransferRecordReplacesTheInitialText lays out its fields in the same order and sizes, so a
// change here needs the same change there.
class TFieldsDialog : public TCentredDialog {
public:
  TFieldsDialog() : TCentredDialog(nullptr, FieldsTemplate(), "FIELDS") {
    Name = new TEdit(this, 301, 80);
    Name->SetValidator(std::make_unique<TRequiredValidator>());
    // This box starts as "1", which lies in its range 1 to 99. The refused keystroke test relies
    // on that starting text.
    new TDefaultEdit(this, 101, 8, "1", 1, 99);
    new TDecimalEdit(this, 103, 8, "100");
    Start = new TEdit(this, 102, 11);
    Start->SetValidator(std::make_unique<TBeepRangeValidator>(0, 2147483647));
  }
  // Name and Start are given valid texts so that a plain OK passes. A test then spoils just the
  // box it is about, and a message can come from that box alone.
  void SetupWindow() override {
    TCentredDialog::SetupWindow();
    Name->SetText("Avery");
    Start->SetText("1");
  }
  TEdit* Name;
  TEdit* Start;
};

QString TextOf(TDialog& dialog, int id) { return dialog.ControlAs<TEdit>(id)->GetText(); }

bool HasFocus(TDialog& dialog, int id) { return QApplication::focusWidget() == dialog.GetDlgItem(id); }

int RunFields() {
  TFieldsDialog dialog;
  return dialog.ExecDialog();
}

// The flags expected with each validation message box; MB_OK adds nothing to the value, so the
// transcript shows 0x30.
const unsigned ValidationBox = MB_ICONEXCLAMATION | MB_OK;

}  // namespace

// Three keystrokes are refused, "x", "-" and "a", hence three beeps of type 0 and no message box.
// The minus is refused because the range 1 to 99 has no negative numbers to begin with it.
TEST(EditValidation, RefusedKeystrokesBeepAndChangeNothing) {
  TModalDriver driver;
  QString afterLetter, afterMinus, selected;
  driver.Dialog("FIELDS")
      .Type(101, "x")
      .Do([&](TDialog& d) { afterLetter = TextOf(d, 101); })
      .Type(101, "-")
      .Do([&](TDialog& d) {
        afterMinus = TextOf(d, 101);
        // With everything selected, an accepted key would replace the text. Finding "1" still
        // selected afterwards shows that the refused key touched neither the text nor the
        // selection.
        static_cast<QLineEdit*>(d.GetDlgItem(101))->selectAll();
      })
      .Keys("a")
      .Do([&](TDialog& d) { selected = static_cast<QLineEdit*>(d.GetDlgItem(101))->selectedText(); })
      .Cancel();
  EXPECT_EQ(RunFields(), IDCANCEL);
  EXPECT_EQ(afterLetter, "1");
  EXPECT_EQ(afterMinus, "1");
  EXPECT_EQ(selected, "1");  // the selection survives a refused keystroke too
  EXPECT_EQ(driver.Beeps(), (std::vector<unsigned>{0, 0, 0}));
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty());
}

// A leading plus sign is let through both by the check on typing and by the range check on OK, and
// the text keeps it: "+5" is not rewritten as "5".
TEST(EditValidation, PlusFivePassesTypingAndOk) {
  TModalDriver driver;
  QString shown;
  driver.Dialog("FIELDS").Retype(101, "+5").Do([&](TDialog& d) { shown = TextOf(d, 101); }).Ok();
  EXPECT_EQ(RunFields(), IDOK);
  EXPECT_EQ(shown, "+5");
  EXPECT_TRUE(driver.Beeps().empty());
}

TEST(EditValidation, EmptyRangeBoxFailsOnOkAndTakesTheFocus) {
  TModalDriver driver;
  bool focused = false;
  // The first Ok is refused and leaves the dialog open, so the script goes on: it looks at the
  // focus, types a valid 99 and presses OK again. The answer to the message box is queued
  // separately, before the dialog runs.
  driver.Dialog("FIELDS").Clear(101).Ok().Do([&](TDialog& d) { focused = HasFocus(d, 101); }).Type(101, "99").Ok();
  driver.MessageBox(IDOK);
  EXPECT_EQ(RunFields(), IDOK);
  EXPECT_TRUE(focused);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Value is not in the range 1 to 99.");
  EXPECT_EQ(boxes[0].Caption, "Validator");
  EXPECT_EQ(boxes[0].Flags, ValidationBox);
  EXPECT_EQ(boxes[0].Owner, nullptr);
  // The exclamation sound comes first.
  EXPECT_EQ(
      driver.Transcript().mid(1, 2),
      (QStringList{"beep 0x30", "message box \"Validator\": \"Value is not in the range 1 to 99.\" (flags 0x30)"}));
}

// The keys of all four texts may be typed, so the verdict falls on OK. A lone "." passes although
// it has no digit, while a second point or an empty text is refused.
TEST(EditValidation, DecimalBoxJudgesTheWholeText) {
  struct TCase {
    QString Text;
    bool Passes;
  };
  for (const TCase& c : {TCase{"12.5", true}, TCase{"12.5.1", false}, TCase{".", true}, TCase{"", false}}) {
    TModalDriver driver;
    TDialogScript& script = driver.Dialog("FIELDS").Clear(103).Type(103, c.Text).Ok();
    // A refused OK leaves the dialog running, so the script needs a Cancel to end it, and the
    // message box needs an answer. The result is then IDCANCEL rather than IDOK.
    if (!c.Passes) {
      script.Cancel();
      driver.MessageBox(IDOK);
    }
    EXPECT_EQ(RunFields(), c.Passes ? IDOK : IDCANCEL) << c.Text.toStdString();
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    if (c.Passes) {
      EXPECT_TRUE(boxes.empty()) << c.Text.toStdString();
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.Text.toStdString();
    EXPECT_EQ(boxes[0].Text, "Decimal Value Required");
    EXPECT_EQ(boxes[0].Caption, "Error");
    EXPECT_EQ(boxes[0].Flags, ValidationBox);
    EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{MB_ICONEXCLAMATION});
  }
}

// Pasting does not go through the check on single keys, so "-3" arrives whole and without a beep.
// The check on OK accepts the sign, and the dialog closes with IDOK.
TEST(EditValidation, PastedTextIsJudgedOnlyAsAWhole) {
  TModalDriver driver;
  QString pasted;
  driver.Dialog("FIELDS").Clear(103).Paste(103, "-3").Do([&](TDialog& d) { pasted = TextOf(d, 103); }).Ok();
  EXPECT_EQ(RunFields(), IDOK);
  EXPECT_EQ(pasted, "-3");  // "-" could not have been typed
  EXPECT_TRUE(driver.Beeps().empty());
}

// Three blanks count as a text and pass, since nothing is trimmed before the check. The empty name
// is refused with a beep of type 0, unlike the decimal box, which beeps with MB_ICONEXCLAMATION.
TEST(EditValidation, RequiredNameRefusesOnlyTheEmptyText) {
  {
    TModalDriver driver;
    driver.Dialog("FIELDS").Retype(301, "   ").Ok();
    EXPECT_EQ(RunFields(), IDOK);
  }
  TModalDriver driver;
  driver.Dialog("FIELDS").Clear(301).Ok().Type(301, "A").Ok();
  driver.MessageBox(IDOK);
  EXPECT_EQ(RunFields(), IDOK);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Field may not be blank");
  EXPECT_EQ(boxes[0].Caption, "Error");
  EXPECT_EQ(boxes[0].Flags, ValidationBox);
  EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{0});
}

// Box 101 is empty and would fail on OK. Both ways of cancelling must close the dialog without
// running that check, so no answer to a message box is queued.
TEST(EditValidation, LeavingAFailingBoxForCancelClosesWithoutAMessage) {
  for (const bool byEscape : {false, true}) {
    TModalDriver driver;
    TDialogScript& script = driver.Dialog("FIELDS").Clear(101);
    if (byEscape)
      script.Key(Qt::Key_Escape);
    else
      script.Cancel();
    EXPECT_EQ(RunFields(), IDCANCEL);
    EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty());
    EXPECT_TRUE(driver.Beeps().empty());
  }
}

// The upper limit is 2^31 - 1. 2147483648 is one more and has the same ten digits, so it is the
// range and not the length of the box that refuses it.
TEST(EditValidation, StartingNumberTakesThe32BitRange) {
  {
    TModalDriver driver;
    driver.Dialog("FIELDS").Retype(102, "2147483647").Ok();
    EXPECT_EQ(RunFields(), IDOK);
  }
  TModalDriver driver;
  driver.Dialog("FIELDS").Retype(102, "2147483648").Ok().Cancel();
  driver.MessageBox(IDOK);
  EXPECT_EQ(RunFields(), IDCANCEL);
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox)[0].Text, "Value is not in the range 0 to 2147483647.");
}

TEST(EditValidation, RefusedTabKeepsTheFocus) {
  TModalDriver driver;
  bool stayed = false, movedOn = false;
  // The first Tab meets an empty box and is refused with a message. After "7" is typed the box is
  // valid, and the second Tab moves on to 103.
  driver.Dialog("FIELDS")
      .Clear(101)
      .Tab()
      .Do([&](TDialog& d) { stayed = HasFocus(d, 101); })
      .Type(101, "7")
      .Tab()
      .Do([&](TDialog& d) { movedOn = HasFocus(d, 103); })
      .Ok();
  driver.MessageBox(IDOK);
  EXPECT_EQ(RunFields(), IDOK);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(movedOn);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
}

// Pulling the focus back to 101 makes 103 lose it in turn, and 103 is empty as well. If that
// second loss were checked too, a second message would follow; the test expects the one for 101
// alone.
TEST(EditValidation, FocusLeavingAFailingBoxComesBackWithOneMessage) {
  TModalDriver driver;
  bool back = false;
  driver.Dialog("FIELDS")
      .Focus(101)
      .Do([](TDialog& d) {
        // Both boxes wrong; while the first one's request is pending the second must not check.
        d.ControlAs<TEdit>(101)->SetText("");
        d.ControlAs<TEdit>(103)->SetText("");
      })
      .Focus(103)
      .Do([&](TDialog& d) { back = HasFocus(d, 101); })
      .Cancel();
  driver.MessageBox(IDOK);
  EXPECT_EQ(RunFields(), IDCANCEL);
  EXPECT_TRUE(back);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Value is not in the range 1 to 99.");
}

// Moving the focus to the OK button must not check the empty box, or a person would get the
// message before pressing it. The lambda looks while the dialog is still open, before Cancel ends
// it.
TEST(EditValidation, FocusMovingToOkChecksNothingUntilOkRuns) {
  TModalDriver driver;
  driver.Dialog("FIELDS")
      .Clear(101)
      .Focus(IDOK)
      .Do([&](TDialog&) { EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty()); })
      .Cancel();
  EXPECT_EQ(RunFields(), IDCANCEL);
}

// The empty text would be refused in an enabled box, as EmptyRangeBoxFailsOnOkAndTakesTheFocus
// shows. Disabling it takes it out of the check, so OK closes the dialog.
TEST(EditValidation, DisabledEditsAreNotAskedOnOk) {
  TModalDriver driver;
  driver.Dialog("FIELDS")
      .Do([](TDialog& d) {
        d.ControlAs<TEdit>(101)->SetText("");
        d.ControlAs<TEdit>(101)->EnableWindow(false);
      })
      .Ok();
  EXPECT_EQ(RunFields(), IDOK);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty());
}

TEST(EditValidation, TransferRecordReplacesTheInitialText) {
#pragma pack(push, 1)
  // The record has no field names or ids to go by, so order and sizes must match the edits of
  // TFieldsDialog: 80 + 8 + 8 + 11 = 107 bytes.
  struct TRecord {
    char Name[80];
    char Across[8];
    char Width[8];
    char Start[11];
  };
#pragma pack(pop)
  TRecord record{"Sheet", "42", "", "7"};
  std::strcpy(record.Width, "2.5");
  TModalDriver driver;
  QString across, width;
  driver.Dialog("FIELDS")
      .Do([&](TDialog& d) {
        across = TextOf(d, 101);
        width = TextOf(d, 103);
      })
      .Cancel();
  TFieldsDialog dialog;
  // The buffer is set before the dialog runs, so the controls show its texts when the script
  // looks. "42" and "2.5" differ from the starting texts "1" and "100", which proves that the
  // record won.
  dialog.SetTransferBuffer(&record);
  EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);
  EXPECT_EQ(across, "42");
  EXPECT_EQ(width, "2.5");
}
