// "DATE", "TIME" and "SERIAL" as a person uses them: the record shown in controls of record order,
// OK taking it back, Cancel leaving it, and the checks of the serial number's boxes.
#include "dialogs/DateDialog.h"
#include "dialogs/SerialDialog.h"
#include "dialogs/TimeDialog.h"
#include "platform/windows/Edit.h"
#include "platform/windows/ModalDriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList GroupTitles(const TDialog& dialog) {
  QStringList titles;
  for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) titles << box->title();
  return titles;
}

// Climbs the parents, starting with the widget itself, to the nearest group box and gives its
// title. A widget outside any group gives an empty string.
QString GroupOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  return QString();
}

QString Problems(const TModalDriver& driver) { return driver.Problems().join("\n"); }

// A choice dialog on its record, both owned by the case.
struct TChoiceCase {
  const char* Template;
  const char* Caption;
  TChoices Choices;
  // Points into the record that Run opens its dialog on, so words written here before Run are what
  // the controls show.
  uint16_t* Words;
  std::function<int()> Run;
  QStringList Groups;
};

// GoogleTest makes a new fixture for each test, so the records start afresh every time. The cases
// hold pointers into them and lambdas that capture this, so they must not be kept beyond the test.
class FieldDialogs : public ::testing::Test {
protected:
  std::vector<TChoiceCase> ChoiceCases() {
    return {{"DATE",
             "Select Date Style",
             DateChoices(),
             Date.Word,
             [this] { return TDateDialog(nullptr, "DATE", &Date).ExecDialog(); },
             {"Order", "Month Style", "Year Style", "Separator", "Include"}},
            {"TIME",
             "Time Format",
             TimeChoices(),
             Time.Word,
             [this] { return TTimeDialog(nullptr, "TIME", &Time).ExecDialog(); },
             {"Resolution", "Clock", "Separator", "Format"}}};
  }

  TDateStyle Date;
  TTimeStyle Time;
};

}  // namespace

TEST_F(FieldDialogs, ChoiceDialogsShowTheirRecordInControlsOfRecordOrder) {
  // One loop serves both dialogs: it fills the record, collects what the controls show while the
  // dialog runs, and compares that with the choice list. The comparison goes by position, so a
  // control created out of order fails even if its caption is right.
  for (const TChoiceCase& c : ChoiceCases()) {
    // Every other word on, so that each control shows its own word.
    for (size_t i = 0; i < c.Choices.size(); ++i) c.Words[i] = uint16_t(i % 2);
    TModalDriver driver;
    QString caption;
    size_t size = 0;
    QStringList groups;
    std::vector<int> ids, checks;
    QStringList captions, boxes;
    std::vector<bool> checkBoxes;
    driver.Dialog(c.Template)
        .Do([&](TDialog& d) {
          caption = d.windowTitle();
          // A choice takes one 16-bit word in the record, hence the expected size of twice the
          // number of choices.
          size = d.TransferSize();
          groups = GroupTitles(d);
          for (const auto& control : d.Controls()) {
            ids.push_back(control->GetId());
            // The cast is unchecked, so every control in these two dialogs must be a button of
            // some kind.
            captions << static_cast<QAbstractButton*>(control->Widget())->text();
            boxes << GroupOf(control->Widget());
            checkBoxes.push_back(qobject_cast<QCheckBox*>(control->Widget()) != nullptr);
            checks.push_back(d.IsDlgButtonChecked(control->GetId()));
          }
        })
        .Cancel();
    EXPECT_EQ(c.Run(), IDCANCEL);
    EXPECT_TRUE(driver.Problems().isEmpty()) << Problems(driver).toStdString();
    EXPECT_EQ(caption, c.Caption);
    EXPECT_EQ(size, 2 * c.Choices.size());
    EXPECT_EQ(groups, c.Groups);
    // Stops the test when the counts differ, since the loop below indexes all the collected lists
    // by the choice's position.
    ASSERT_EQ(ids.size(), c.Choices.size()) << c.Template;
    for (size_t i = 0; i < c.Choices.size(); ++i) {
      const TChoice& choice = c.Choices[i];
      EXPECT_EQ(ids[i], choice.Id);
      EXPECT_EQ(captions[int(i)], choice.Caption);
      EXPECT_EQ(boxes[int(i)], choice.Group);
      EXPECT_EQ(checkBoxes[i], choice.CheckBox) << choice.Caption;
      // The words were set to i % 2, so the first control is off, the second on, and so on. A
      // control tied to its neighbour's word would show the opposite state.
      EXPECT_EQ(checks[i], int(i % 2)) << choice.Caption;
    }
  }
}

TEST_F(FieldDialogs, OkTakesTheChoicesBackAndCancelLeavesTheRecord) {
  using D = TDateStyle;
  // Starts with one choice on in each of the four radio groups and all three check boxes on, so
  // that every press below changes something.
  for (const int choice : {D::DayMonthYear, D::TwoDigits, D::FourDigitYear, D::Blank, D::Day, D::Month, D::Year})
    Date.Word[choice] = 1;
  // The Cancel run in the block below must leave Date equal to this copy; the OK run then starts
  // from the same record.
  const TDateStyle before = Date;
  {
    TModalDriver driver;
    driver.Dialog("DATE").Press(103).Press(202).Press(302).Press(404).Press(502).Cancel();
    EXPECT_EQ(TDateDialog(nullptr, "DATE", &Date).ExecDialog(), IDCANCEL);
    EXPECT_EQ(std::memcmp(&Date, &before, sizeof Date), 0);
  }
  TModalDriver driver;
  // Each radio button turns the others of its group off; the check box only itself.
  driver.Dialog("DATE").Press(103).Press(202).Press(302).Press(404).Press(502).Ok();
  EXPECT_EQ(TDateDialog(nullptr, "DATE", &Date).ExecDialog(), IDOK);
  EXPECT_TRUE(driver.Problems().isEmpty()) << Problems(driver).toStdString();
  TDateStyle expected;
  // Presses 103, 202, 302 and 404 move the choice in the four radio groups, and 502 turns the
  // Month check box off. Day and Year stay on because check boxes do not affect each other.
  for (const int choice : {D::YearMonthDay, D::ShortWord, D::TwoDigitYear, D::Slash, D::Day, D::Year})
    expected.Word[choice] = 1;
  // Copied into vectors so that a failure prints the words that differ, which a memcmp of the
  // records would not.
  EXPECT_EQ(std::vector<uint16_t>(std::begin(Date.Word), std::end(Date.Word)),
            std::vector<uint16_t>(std::begin(expected.Word), std::end(expected.Word)));
}

namespace {

// The leading zeros in the number are kept as text: the dialog test expects "00000001" back, not
// "1". All the starting values are valid, so a plain OK passes.
TSerialFormat NewSerialFormat() {
  TSerialFormat format;
  std::strcpy(format.Digits, "8");
  std::strcpy(format.Number, "00000001");
  format.LeadingZeros = 1;
  return format;
}

int RunSerial(TSerialFormat& format) { return TSerialDialog(nullptr, "SERIAL", &format).ExecDialog(); }

QString EditText(TDialog& dialog, int id) { return dialog.ControlAs<TEdit>(id)->GetText(); }

}  // namespace

// The lambda reads the controls before the script edits them, so one run proves both directions:
// the old values are shown, and the new ones are written back on OK.
TEST(SerialDialog, ShowsTheFormatAndTakesItBackOnOk) {
  TSerialFormat format = NewSerialFormat();
  TModalDriver driver;
  QString caption, digits, number;
  QStringList groups, labels;
  size_t size = 0;
  // Neither a checked nor an unchecked state, so the check below fails if the script never reads
  // the box.
  int zeros = -1;
  driver.Dialog("SERIAL")
      .Do([&](TDialog& d) {
        caption = d.windowTitle();
        size = d.TransferSize();
        groups = GroupTitles(d);
        for (const QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
        // The check box caption is no QLabel, so findChildren misses it and it is added by hand,
        // last in the expected list.
        labels << static_cast<QAbstractButton*>(d.GetDlgItem(201))->text();
        digits = EditText(d, 101);
        number = EditText(d, 102);
        zeros = d.IsDlgButtonChecked(201);
      })
      .Retype(101, "100")  // two characters and the zero
      .Retype(102, "2147483647")
      .Press(201)
      .Ok();
  EXPECT_EQ(RunSerial(format), IDOK);
  EXPECT_TRUE(driver.Problems().isEmpty()) << Problems(driver).toStdString();
  EXPECT_EQ(caption, "Serial Number Format");
  EXPECT_EQ(size, 16u);
  EXPECT_EQ(groups, QStringList{"Format"});
  EXPECT_EQ(labels, (QStringList{"Number of Digits", "Starting Number", "Leading 0's"}));
  EXPECT_EQ(digits, "8");
  EXPECT_EQ(number, "00000001");
  EXPECT_EQ(zeros, BF_CHECKED);
  // The box holds two characters, so typing "100" leaves "10", which is also the upper limit of
  // its range and passes OK.
  EXPECT_STREQ(format.Digits, "10");
  EXPECT_STREQ(format.Number, "2147483647");
  EXPECT_EQ(format.LeadingZeros, 0);
}

TEST(SerialDialog, CancelLeavesTheFormat) {
  TSerialFormat format = NewSerialFormat();
  const TSerialFormat before = format;
  TModalDriver driver;
  // All the new values are ones OK would accept, so the unchanged record is owed to Cancel and not
  // to a refused check.
  driver.Dialog("SERIAL").Retype(101, "3").Retype(102, "5").Press(201).Cancel();
  EXPECT_EQ(RunSerial(format), IDCANCEL);
  EXPECT_EQ(std::memcmp(&format, &before, sizeof format), 0);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty());
}

TEST(SerialDialog, TheBoxesTakeOnlyTheirRanges) {
  // The cases sit on both sides of the limits: 0, 1, 10 and 11 for the digits, 0, 2147483647 and
  // 2147483648 for the number. The empty text is refused in both boxes.
  const struct {
    int Id;
    const char* Typed;
    const char* Refusal;  // null: accepted
  } cases[] = {
      {101, "0", "Value is not in the range 1 to 10."},
      {101, "11", "Value is not in the range 1 to 10."},
      {101, "", "Value is not in the range 1 to 10."},
      {101, "1", nullptr},
      {101, "10", nullptr},
      {102, "2147483648", "Value is not in the range 0 to 2147483647."},
      {102, "", "Value is not in the range 0 to 2147483647."},
      {102, "0", nullptr},
      {102, "2147483647", nullptr},
  };
  for (const auto& c : cases) {
    TSerialFormat format = NewSerialFormat();
    TModalDriver driver;
    TDialogScript& script = driver.Dialog("SERIAL").Retype(c.Id, c.Typed).Ok();
    // After a refusal the dialog stays open, so the script must cancel it and the message box
    // needs an answer. An accepted value closes it at the first OK.
    if (c.Refusal) {
      script.Cancel();
      driver.MessageBox(IDOK);
    }
    EXPECT_EQ(RunSerial(format), c.Refusal ? IDCANCEL : IDOK) << c.Id << " " << c.Typed;
    EXPECT_TRUE(driver.Problems().isEmpty()) << Problems(driver).toStdString();
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    if (!c.Refusal) {
      EXPECT_TRUE(boxes.empty()) << c.Id << " " << c.Typed;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.Id << " " << c.Typed;
    EXPECT_EQ(boxes[0].Text, c.Refusal);
    EXPECT_EQ(boxes[0].Caption, "Validator");
  }
}

TEST(SerialDialog, LettersAreRefusedAsTheyAreTyped) {
  TSerialFormat format = NewSerialFormat();
  TModalDriver driver;
  QString shown;
  // Of the three keys, "x" is refused with one beep and the other two stay, so the box shows "42".
  // That is in range, and OK stores it.
  driver.Dialog("SERIAL").Retype(102, "4x2").Do([&](TDialog& d) { shown = EditText(d, 102); }).Ok();
  EXPECT_EQ(RunSerial(format), IDOK);
  EXPECT_EQ(shown, "42");
  EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{0});
  EXPECT_STREQ(format.Number, "42");
}
