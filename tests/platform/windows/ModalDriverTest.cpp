// The driver itself: answers in order across nested modal things, and the problems it reports.
#include "platform/windows/Beep.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/Edit.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/ModalDriver.h"
#include "platform/windows/Validator.h"
#include "support/UndrivenModal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// OK and button 5 are the interesting ones: TOuterDialog overrides what both do.
TDialogTemplate OuterTemplate() {
  using namespace Ctl;
  return TDialogTemplate{"Border Width",
                         {{Edit(101), LText("Pixels")},
                          {PushButton(5, "Point&&Shoot"), DefPushButton(IDOK, "OK"), PushButton(IDCANCEL, "Cancel")}}};
}

// OK checks the width itself and says so in a box; button 5 runs another dialog.
class TOuterDialog : public TDialog {
public:
  TOuterDialog() : TDialog(nullptr, OuterTemplate(), "BORDWIDTH") { Width = new TEdit(this, 101, 8); }
  // The dialog closes only through the base Ok at the end. On a bad width the method returns early
  // and the dialog stays open: "0" converts but is below 1, so the box appears; "42" passes.
  void Ok() override {
    int32_t width = 0;
    // The range is checked only when the conversion succeeded.
    if (!TextToLong(Width->GetText(), width) || width < 1 || width > 199) {
      MessageBox(this, "Invalid Width, must be an integer between 1 and 199 pixels", "Error", MB_ICONEXCLAMATION);
      return;
    }
    TDialog::Ok();
  }
  void OnCommand(int id, int code) override {
    if (id == 5) {
      using namespace Ctl;
      // The inner dialog runs its own modal loop inside this command, so the outer one waits here
      // until it ends. Its edit is read while inner still exists, and only after OK; otherwise
      // Width keeps its text.
      TDialog inner(this, TDialogTemplate{"Inner", {{Edit(101)}, {DefPushButton(IDOK, "OK")}}}, "INNER");
      auto* edit = new TEdit(&inner, 101, 8);
      if (inner.ExecDialog() == IDOK) Width->SetText(edit->GetText());
      return;
    }
    TDialog::OnCommand(id, code);
  }
  TEdit* Width;
};

}  // namespace

// One script is interrupted twice. Ok with "0" opens the box, which takes the second answer;
// Press(5) then opens INNER, which takes the third and hands back "42"; the last Ok accepts that
// and closes the outer dialog. Answers are queued in the order in which things open, not in which
// they end.
TEST(ModalDriver, NestedThingsAreAnsweredInTheOrderAsked) {
  TModalDriver driver;
  driver.Dialog("BORDWIDTH").Type(101, "0").Ok().Press(5).Ok();
  driver.MessageBox(IDOK);
  driver.Dialog("INNER").Type(101, "42").Ok();
  TOuterDialog dialog;
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(dialog.Width->GetText(), "42");
  EXPECT_EQ(driver.AnswersLeft(), 0u);
  // The flags are shown in hex: 0x30 is MB_ICONEXCLAMATION with the plain OK button, whose value
  // is 0.
  EXPECT_EQ(
      driver.Transcript(),
      (QStringList{"dialog BORDWIDTH \"Border Width\"",
                   "message box \"Error\": \"Invalid Width, must be an integer between 1 and 199 pixels\" (flags 0x30)",
                   "dialog INNER \"Inner\""}));
  // The outer dialog ended last but is entry 0, since entries stand in the order of opening; the
  // result is filled in when it closes.
  EXPECT_EQ(driver.Log()[0].Result, IDOK);
  EXPECT_EQ(driver.Log()[1].Owner, &dialog);
}

// The same Cancel fits each kind: Esc for a dialog, the escape answer No for a Yes/No box, and
// false with an untouched name for a file dialog.
TEST(ModalDriver, CancelAnswersWhateverComesNext) {
  TModalDriver driver;
  driver.Cancel().Cancel().Cancel();
  TOuterDialog dialog;
  EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);  // left with Esc, through its Cancel handling
  EXPECT_EQ(MessageBox(nullptr, "Save?", "Untitled", MB_YESNO), IDNO);
  QString name;
  EXPECT_FALSE(
      FileDialog(nullptr, TFileDialogMode::Open, name, "Tagwright Files(*.TWL)", "*.TWL", "twl", "Load Label"));
  EXPECT_TRUE(name.isEmpty());
  EXPECT_EQ(driver.Log()[0].Result, IDCANCEL);
}

TEST(ModalDriver, RecordsBeepsInOrderWithWhatItAnswers) {
  TModalDriver driver;
  driver.MessageBox(IDOK);
  MessageBeep(0);
  MessageBox(nullptr, "Cannot open import file", "Error", MB_ICONHAND);
  MessageBeep(MB_ICONEXCLAMATION);
  EXPECT_EQ(driver.Beeps(), (std::vector<unsigned>{0, MB_ICONEXCLAMATION}));
  // Beeps share the log with the boxes, so the box is entry 1, between the two beeps.
  EXPECT_EQ(driver.Log()[1].Kind, TModalKind::MessageBox);
}

TEST(ModalDriver, ReportsWhatItCannotAnswer) {
  TCapturedModalProblems captured;
  {
    // The block ends the driver's life before the problems are read, because leftover answers are
    // reported when it goes.
    TModalDriver driver;
    EXPECT_EQ(MessageBox(nullptr, "Text X", "Caption Y", MB_OKCANCEL), IDCANCEL);  // nothing to answer with
    // A file name cannot answer a message box. It stays in the queue through the box below, which
    // falls back to its escape answer, and then serves the file dialog.
    driver.FileName("/tmp/x");
    EXPECT_EQ(MessageBox(nullptr, "Again", "Caption Z", MB_OK), IDOK);  // the answer is for another kind
    QString name;
    EXPECT_TRUE(FileDialog(nullptr, TFileDialogMode::Save, name, "All Files(*.*)", "*.*", "", "Save"));
    driver.MessageBox(IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Caption W", MB_OKCANCEL), IDCANCEL);  // no Yes in that box
    driver.MessageBox(IDOK);
  }  // one answer left unused
  const QStringList& problems = captured.Problems();
  ASSERT_EQ(problems.size(), 4) << problems.join("\n").toStdString();
  EXPECT_TRUE(problems[0].contains("\"Caption Y\": \"Text X\"")) << problems[0].toStdString();
  EXPECT_TRUE(problems[1].contains("file name")) << problems[1].toStdString();
  // 6 is IDYES, which an OK/Cancel box does not have.
  EXPECT_TRUE(problems[2].contains("no button 6")) << problems[2].toStdString();
  EXPECT_TRUE(problems[3].contains("unused")) << problems[3].toStdString();
}

TEST(ModalDriver, ReportsScriptsThatDoNotFitTheDialog) {
  TCapturedModalProblems captured;
  {
    TModalDriver driver;
    // The names do not match, so no step of the script runs and the dialog is cancelled.
    driver.Dialog("OTHER").Ok();
    TOuterDialog wrong;
    EXPECT_EQ(wrong.ExecDialog(), IDCANCEL);
  }
  {
    TModalDriver driver;
    // A step that cannot be done is reported and the script goes on: 999 does not exist, and 101
    // is disabled by the time it is typed into. Cancel then closes the dialog, which leaves
    // Press(IDOK), id 1, without one.
    driver.Dialog("BORDWIDTH")
        .Type(999, "x")
        .Do([](TDialog& d) { d.ControlAs<TEdit>(101)->EnableWindow(false); })
        .Type(101, "5")
        .Press(IDCANCEL)
        .Press(IDOK);
    TOuterDialog dialog;
    EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);
  }
  {
    TModalDriver driver;
    // When the steps run out with the dialog still open, the driver reports it and cancels the
    // dialog, so the test does not hang.
    driver.Dialog().Type(101, "5");  // never closes it
    TOuterDialog dialog;
    EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);
  }
  const QStringList& problems = captured.Problems();
  // The problems are joined because only their presence matters here, not their number or order.
  const QString all = problems.join("\n");
  EXPECT_TRUE(all.contains("next answer is a script for dialog OTHER")) << all.toStdString();
  EXPECT_TRUE(all.contains("no control 999")) << all.toStdString();
  EXPECT_TRUE(all.contains("control 101 cannot take the focus")) << all.toStdString();
  EXPECT_TRUE(all.contains("ended before Press(1)")) << all.toStdString();
  EXPECT_TRUE(all.contains("still open after its script")) << all.toStdString();
}

TEST(ModalDriver, WithoutADriverADialogFailsTheTestAtOnce) {
  TOuterDialog dialog;
  int result = 0;
  // The failure has to name the dialog by template name and title, so that a test which opens one
  // unexpectedly can be traced.
  EXPECT_NONFATAL_FAILURE(result = dialog.ExecDialog(), "dialog BORDWIDTH \"Border Width\"");
  EXPECT_EQ(result, IDCANCEL);
}
