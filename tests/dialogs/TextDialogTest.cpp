// The "TEXT" dialog as a person uses it, through the modal driver with real key events: the
// limit of the edit, Enter and Ctrl+Enter, Cancel, and the record it exchanges.
#include "dialogs/TextDialog.h"

#include "platform/windows/Edit.h"
#include "platform/windows/ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the text dialog against scripted input and checks both what it shows and what it hands
// back. Each test queues its steps on a TModalDriver first and calls Edited afterwards, since
// ExecTextDialog returns only once the dialog has ended. Edited gives the dialog its own copy of
// the text, fails the test if the driver met a problem, and returns that copy as the dialog left
// it. What a step reads while the dialog is open reaches the test through captured locals.
QString Edited(TModalDriver& driver, QString text, int* result = nullptr) {
  const int ended = ExecTextDialog(nullptr, "TEXT", text);
  if (result) *result = ended;
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  return text;
}

}  // namespace

TEST(TextDialog, TemplateHasTheEditTheNotesAndTheButtons) {
  TModalDriver driver;
  QStringList notes;
  QString ok, cancel, caption;
  bool multiLine = false;
  driver.Dialog("TEXT")
      .Do([&](TDialog& d) {
        caption = d.windowTitle();
        for (const QLabel* label : d.findChildren<QLabel*>()) notes << label->text();
        ok = static_cast<QPushButton*>(d.GetDlgItem(IDOK))->text();
        cancel = static_cast<QPushButton*>(d.GetDlgItem(IDCANCEL))->text();
        multiLine = d.ControlAs<TEdit>(101)->IsMultiLine();
        // Has to agree with the sizeof check at the end: 1023, one more than the 1022 characters
        // the edit accepts.
        EXPECT_EQ(d.TransferSize(), size_t(1023));
      })
      .Cancel();
  int result = 0;
  Edited(driver, "Text", &result);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(caption, "Text Field");
  EXPECT_TRUE(notes.contains("(Use Ctrl+Enter for a new line)"));
  EXPECT_TRUE(notes.contains("Multiple lines in other than 0 degree Orientation are not supported."));
  EXPECT_EQ(ok, "Ok");
  EXPECT_EQ(cancel, "Cancel");
  EXPECT_TRUE(multiLine);
  EXPECT_EQ(sizeof(TTextTransfer), size_t(1023));
}

TEST(TextDialog, EnterConfirmsAndCtrlEnterStartsANewLine) {
  TModalDriver driver;
  driver.Dialog("TEXT")
      .Clear(101)
      .Type(101, "first")
      .Key(Qt::Key_Return, Qt::ControlModifier)
      .Type(101, "second")
      .Key(Qt::Key_Return);
  int result = 0;
  // The break comes back as CR LF, two characters, which is why it costs two of the limit further
  // down.
  EXPECT_EQ(Edited(driver, "Text", &result), "first\r\nsecond");
  EXPECT_EQ(result, IDOK);
}

TEST(TextDialog, TakesAtMost1022Characters) {
  TModalDriver driver;
  QString shown;
  driver.Dialog("TEXT")
      .Clear(101)
      .Type(101, QString(1023, 'x'))
      .Do([&](TDialog& d) { shown = d.ControlAs<TEdit>(101)->GetText(); })
      .Ok();
  // Of 1023 characters typed the last is refused by the edit itself: the text read before Ok is
  // already 1022 long.
  EXPECT_EQ(Edited(driver, "Text"), QString(1022, 'x'));
  EXPECT_EQ(shown.size(), 1022);
}

TEST(TextDialog, LineBreakCountsTwoAgainstTheLimit) {
  TModalDriver driver;
  driver.Dialog("TEXT")
      .Clear(101)
      .Type(101, QString(1020, 'x'))
      .Key(Qt::Key_Return, Qt::ControlModifier)  // fits: 1022
      .Key(Qt::Key_Return, Qt::ControlModifier)  // does not
      .Type(101, "y")
      .Ok();
  // 1020 characters and one break fill the 1022 exactly, so neither the second break nor the "y"
  // finds room.
  EXPECT_EQ(Edited(driver, "Text"), QString(1020, 'x') + "\r\n");
}

TEST(TextDialog, CancelLeavesTheTextAsItWas) {
  TModalDriver driver;
  driver.Dialog("TEXT").Clear(101).Type(101, "changed").Cancel();
  int result = 0;
  EXPECT_EQ(Edited(driver, "one\r\ntwo", &result), "one\r\ntwo");
  EXPECT_EQ(result, IDCANCEL);
}

TEST(TextDialog, ShowsTheTextItIsGivenAndKeepsWindowsCharacters) {
  TModalDriver driver;
  QString shown;
  // Without a Clear the typing lands behind the text already there, so the result is the given
  // text plus the two typed characters.
  driver.Dialog("TEXT").Do([&](TDialog& d) { shown = d.ControlAs<TEdit>(101)->GetText(); }).Type(101, " \u00e9").Ok();
  EXPECT_EQ(Edited(driver, "Caf\u00e9 \u20ac5\r\nline two"), "Caf\u00e9 \u20ac5\r\nline two \u00e9");
  EXPECT_EQ(shown, "Caf\u00e9 \u20ac5\r\nline two");
}

TEST(TextDialog, LongerTextIsCutOnlyWhenConfirmed) {
  const QString longText(1500, 'z');
  {
    // The block ends this driver before the next one is made, so each run has its own script.
    TModalDriver driver;
    driver.Dialog("TEXT").Cancel();
    EXPECT_EQ(Edited(driver, longText), longText);
  }
  TModalDriver driver;
  driver.Dialog("TEXT").Ok();
  EXPECT_EQ(Edited(driver, longText), QString(1022, 'z'));
}
