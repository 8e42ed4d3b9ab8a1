/*
 * Checks how a message box is put together from its flags and who answers it: a script in the
 * modal driver, a real Qt box, the escape answer when no driver is there, or the default button in
 * batch mode. A real box blocks its caller, so the click or key that ends it is queued on a zero
 * timer before the call and runs in the box's own event loop. Batch mode is a global switch, and
 * the test that turns it on has to turn it off again.
 */
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "support/UndrivenModal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Closes the next real message box from the event loop by clicking the button with that id, and
// notes how the box looked.
struct TBoxCloser {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  // Click appends to this list and never clears it, so a second box needs a new closer.
  QStringList Buttons;
  QString DefaultButton;
  QString Title;

  // Call this before opening the box: the timer fires only once the box runs its event loop. The
  // lambda holds this, so the closer has to outlive the box.
  void Click(int id) {
    QTimer::singleShot(0, [this, id] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // ASSERT returns from the lambda only, not from the test; it keeps the lines below from
      // using a null box.
      ASSERT_NE(box, nullptr);
      Icon = box->icon();
      Title = box->windowTitle();
      for (QAbstractButton* button : box->buttons()) Buttons << button->text();
      // A box without a default button leaves the name empty.
      DefaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
      // The click comes last because it ends the box, and everything noted above has to be read
      // while the box is open. Buttons are found by the id stored in their property, so their
      // captions do not matter here.
      for (QAbstractButton* button : box->buttons())
        if (button->property("twControlId").toInt() == id) button->click();
    });
  }
};

}  // namespace

// Esc gives Cancel where the box has it. Otherwise it gives No, Abort or, in a box with only OK,
// OK itself. Icon and default-button flags change neither the buttons nor this answer.
TEST(MessageBox, ButtonsAndEscapeAnswersFollowTheFlags) {
  struct TCase {
    unsigned Flags;
    std::vector<int> Buttons;
    int Escape;
  };
  const TCase cases[] = {
      {MB_OK, {IDOK}, IDOK},
      {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
      {MB_YESNOCANCEL | MB_ICONQUESTION, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
      {MB_YESNO, {IDYES, IDNO}, IDNO},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, {IDRETRY, IDCANCEL}, IDCANCEL},
  };
  for (const TCase& c : cases) {
    std::vector<int> buttons;
    for (int i = 0; i < MessageBoxButtonCount(c.Flags); ++i) buttons.push_back(MessageBoxButton(c.Flags, i));
    EXPECT_EQ(buttons, c.Buttons) << c.Flags;
    EXPECT_EQ(MessageBoxEscapeAnswer(c.Flags), c.Escape) << c.Flags;
  }
}

TEST(MessageBox, DriverSeesTheBoxAndAnswers) {
  QWidget owner;
  TModalDriver driver;
  // Two answers are queued for two boxes: the first box gets No, the second is cancelled.
  driver.MessageBox(IDNO).Cancel();
  EXPECT_EQ(MessageBox(&owner, "Label has been modified - do you want to save before closing?", "Untitled",
                       MB_YESNOCANCEL | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(MessageBox(nullptr, "Unable to load label definition file", "Error", MB_ICONHAND | MB_OK), IDOK);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  // ASSERT, because the lines below index both records.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Owner, &owner);
  EXPECT_EQ(boxes[0].Caption, "Untitled");
  EXPECT_EQ(boxes[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(boxes[0].Result, IDNO);
  EXPECT_EQ(boxes[1].Owner, nullptr);
  EXPECT_EQ(boxes[1].Result, IDOK);  // cancelled: Esc in an OK box answers OK
}

TEST(MessageBox, RealBoxShowsTheFlagsAndReturnsTheClickedId) {
  TRealModalDialogs real;
  TBoxCloser closer;
  // The button clicked is not the default one, so the result shows that the click counted and not
  // the default.
  closer.Click(IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, "Save?", "Untitled", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(closer.Icon, QMessageBox::Question);
  EXPECT_EQ(closer.Title, "Untitled");
  // MB_DEFBUTTON2 picks the second of Yes, No and Cancel.
  EXPECT_EQ(closer.DefaultButton, "&No");
  EXPECT_EQ(closer.Buttons.size(), 3);

  TBoxCloser stop;
  stop.Click(IDOK);
  // The flags name no button set; that means a single OK.
  EXPECT_EQ(MessageBox(nullptr, "Grid size too small", "Error", MB_ICONHAND), IDOK);
  EXPECT_EQ(stop.Icon, QMessageBox::Critical);
}

TEST(MessageBox, RealBoxEscapeGivesTheEscapeAnswer) {
  TRealModalDialogs real;
  // The key goes to the box itself and not to a button, so the answer comes from the box's
  // handling of Esc.
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
  });
  EXPECT_EQ(MessageBox(nullptr, "Retry?", "Print", MB_RETRYCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
}

TEST(MessageBox, WithoutADriverATestFailsAtOnceNamingTheBox) {
  int answer = 0;
  // The macro catches the failure that the call reports, and the call still returns. That is why
  // the answer can be checked afterwards: the escape answer, not the default OK.
  EXPECT_NONFATAL_FAILURE(answer = MessageBox(nullptr, "Cannot open import file", "Error", MB_ICONHAND | MB_OKCANCEL),
                          "message box \"Error\": \"Cannot open import file\"");
  EXPECT_EQ(answer, IDCANCEL);
  // From here on problems are collected in a list instead of failing the test, so their wording
  // can be examined.
  TCapturedModalProblems captured;
  EXPECT_EQ(MessageBox(nullptr, "Save?", "Untitled", MB_YESNO), IDNO);
  ASSERT_EQ(captured.Problems().size(), 1);
  EXPECT_TRUE(captured.Problems()[0].contains("no modal driver")) << captured.Problems()[0].toStdString();
}

// Batch work has nobody to ask: the box is written to standard error and its default answers.
TEST(MessageBox, InBatchModeTheDefaultButtonAnswersOnStandardError) {
  // Unlike the escape answer, the batch answer follows the default button: a plain Yes/No box says
  // Yes here, where Esc would say No.
  const struct {
    unsigned flags;
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONHAND, IDOK},         {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},    {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},  // no third button: the first
  };
  SetMessageBoxBatchMode(true);
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const int answer = MessageBox(nullptr, "The serial number has ended.", "Error", c.flags);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer) << std::hex << c.flags;
    EXPECT_EQ(said, "tagwright: Error: The serial number has ended.\n");
  }
  // Left on, this would let later tests have their boxes answered without a driver.
  SetMessageBoxBatchMode(false);
  EXPECT_FALSE(MessageBoxBatchMode());
}
