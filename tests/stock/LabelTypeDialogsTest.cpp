// The label type dialogs as a person uses them: real dialogs answered through the modal driver,
// a real definition file in a temporary folder.
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Edit.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabDefDialog.h"
#include "stock/LabDialogs.h"
#include "stock/LabelTypes.h"
#include "stock/MeasurementText.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"
#include "support/QtPrint.h"

#include "PrivateDefinitions.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The order matters: it is the order of the measurements in ExpectMeasurements, so 103 is the
// label width, 104 the height, 105 the top margin, 106 the left margin, 107 the horizontal gap and
// 108 the vertical gap.
const std::vector<int> MeasurementIds = {103, 104, 105, 106, 107, 108};

// The notes default to a null string, not an empty one, so a test can check with isNull() that a
// definition still has none. Tests vary the labels across to tell definitions apart.
std::unique_ptr<TLabelType> Metric(const QString& name, int16_t across = 3, const QString& notes = QString()) {
  return std::make_unique<TLabelType>(name, across, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, notes, true);
}

// A single label in inches, for the tests that need a definition whose unit differs from that of
// Metric.
std::unique_ptr<TLabelType> Letter(const QString& name) {
  return std::make_unique<TLabelType>(name, 1, 1, 8.5, 11, 0.5, 0.25, 0, 0, "US Letter", false);
}

// GoogleTest builds a new fixture for each test, so Definitions is set up before the body runs and
// torn down after it, and no test sees the definitions of another.
class LabelTypeDialogsTest : public ::testing::Test {
protected:
  // Ownership moves away with the call. The plain pointer that comes back is kept by tests to
  // check identity, for instance whether a slot still holds the same object after a dialog.
  static TLabelType* Add(std::unique_ptr<TLabelType> type) { return TPrivateDefinitions::Add(std::move(type)); }
  static bool FileWritten() { return TPrivateDefinitions::FileWritten(); }
  // The caller owns the collection that is returned. Tests check it for null before they look
  // inside, since there may be nothing to read back.
  static std::unique_ptr<TCollection> OnDisk() { return TPrivateDefinitions::OnDisk(); }

  // Reads the edits in the order of ids, so the expected list must follow the same order. The
  // control is used without a null check: each id must belong to an edit of that dialog.
  static QStringList Shown(TDialog& dialog, const std::vector<int>& ids) {
    QStringList texts;
    for (const int id : ids) texts << dialog.ControlAs<TEdit>(id)->GetText();
    return texts;
  }

  static bool Checked(TDialog& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BF_CHECKED; }

  // Runs the dialog without an owner window. The answers must already be queued on a TModalDriver,
  // because the call comes back with the dialog's result only once the dialog has ended.
  static int Run(TLabelTypeDialogKind kind) { return RunLabelTypeDialog(nullptr, kind); }

  TPrivateDefinitions Definitions;
};

// Each measurement exactly as a Real48 holds the expected value.
void ExpectMeasurements(const TLabelType& t, const std::vector<double>& expected) {
  // Same order as MeasurementIds. The loop runs over the expected values, so a shorter list checks
  // just the leading ones: {8.5, 11} checks width and height. More than six values would read past
  // this array.
  const double held[] = {t.LabelWidth, t.LabelHeight, t.TopMargin, t.LeftMargin, t.HorizontalGap, t.VerticalGap};
  for (size_t i = 0; i < expected.size(); ++i) {
    double real48 = 0;
    // The expected value is first rounded to what a Real48 can hold, which is why the comparison
    // below can be exact. A value such as 33.9 has no finite binary form, so the plain double
    // would differ from the stored one.
    ASSERT_TRUE(NearestReal48(expected[i], real48));
    EXPECT_EQ(held[i], real48) << "measurement " << i;
  }
}

}  // namespace

TEST_F(LabelTypeDialogsTest, TheTemplatesShareTheirControlsAndDifferWhereTheyShould) {
  struct TCase {
    TLabelTypeDialogKind Kind;
    QString Template, Caption, OkText;
    bool Editing;
  };
  // Modify, Delete and Select do not open while no definition exists, so one is needed before the
  // loop.
  Add(Metric("Sheet 24"));
  for (const TCase& c : {TCase{TLabelTypeDialogKind::Define, "LABDEF", "Define New Label Type", "&OK", true},
                         TCase{TLabelTypeDialogKind::Modify, "LABMOD", "Modify Label Definition", "&OK", true},
                         TCase{TLabelTypeDialogKind::Delete, "LABDEL", "Delete Label Definition", "&Delete", false},
                         TCase{TLabelTypeDialogKind::Select, "LABSEL", "Select Label Type", "&Select", false}}) {
    // Added to each check below, so that a failure says which of the four templates it came from.
    const std::string what = c.Template.toStdString();
    const bool defining = c.Kind == TLabelTypeDialogKind::Define;
    TModalDriver driver;
    driver.Dialog(c.Template)
        .Do([&](TDialog& d) {
          EXPECT_EQ(d.windowTitle(), c.Caption) << what;
          EXPECT_EQ(d.GetDlgItemText(IDOK), c.OkText) << what;
          EXPECT_EQ(d.GetDlgItemText(IDCANCEL), "&Cancel") << what;
          // The name edit is there in every one; only LABDEF shows it.
          ASSERT_NE(d.ControlAs<TEdit>(301), nullptr) << what;
          // A Qt widget counts as visible only while its window is shown, so this has to be
          // checked inside the running dialog and not after it has ended.
          EXPECT_EQ(d.GetDlgItem(301)->isVisible(), defining) << what;
          if (!defining) {
            EXPECT_EQ(d.GetDlgItemText(301), "Dummy Edit Box 301") << what;
          }
          // The three dialogs that work on an existing definition choose it in combo box 401.
          // Define has nothing to choose and takes a typed name in 301 instead.
          EXPECT_EQ(d.GetDlgItem(401) != nullptr, !defining) << what;
          // Id 101 finds the labels-across edit, not a group box.
          EXPECT_NE(qobject_cast<QLineEdit*>(d.GetDlgItem(101)), nullptr) << what;
          for (int id = 101; id <= 108; ++id) {
            EXPECT_EQ(d.GetDlgItem(id)->isEnabled(), c.Editing) << what << " " << id;
            // Enabled and read-only are separate states of an edit, and both must follow Editing.
            // The notes edit 500 is checked for read-only alone.
            EXPECT_EQ(d.ControlAs<TEdit>(id)->IsReadOnly(), !c.Editing) << what << " " << id;
          }
          EXPECT_EQ(d.ControlAs<TEdit>(500)->IsReadOnly(), !c.Editing) << what;
          EXPECT_TRUE(d.ControlAs<TEdit>(500)->IsMultiLine()) << what;
          EXPECT_EQ(d.GetDlgItemText(109), "Millimetres") << what;
          EXPECT_EQ(d.GetDlgItemText(111), "Inches") << what;
          EXPECT_EQ(d.GetDlgItem(109)->isEnabled(), c.Editing) << what;
          EXPECT_EQ(d.GetDlgItem(111)->isEnabled(), c.Editing) << what;
        })
        .Cancel();
    EXPECT_EQ(Run(c.Kind), IDCANCEL) << what;
  }
  EXPECT_FALSE(FileWritten());  // Cancel writes nothing
}

// The first Ok meets an empty name and is refused with a message box. The script then goes on in
// the same dialog, types a name, and the second Ok closes it.
TEST_F(LabelTypeDialogsTest, DefineConfirmedUnchangedNeedsANameAndStoresTheInitialValues) {
  TModalDriver driver;
  // The script fills these by reference while the dialog runs inside Run, so they must be declared
  // before it and may be read only after it returns.
  QStringList initial;
  bool millimetres = false;
  driver.Dialog("LABDEF")
      .Do([&](TDialog& d) {
        initial = Shown(d, {301, 101, 102, 103, 104, 105, 106, 107, 108, 500});
        millimetres = Checked(d, 109) && !Checked(d, 111);
      })
      .Ok()
      .Type(301, "Plain")
      .Ok();
  driver.MessageBox(IDOK);
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  EXPECT_EQ(initial, (QStringList{"", "1", "1", "100", "100", "5", "5", "0", "0", ""}));
  EXPECT_TRUE(millimetres);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Field may not be blank");

  ASSERT_EQ(LabelTypeCount(), 1);
  const TLabelType& t = *LabelTypeAt(0);
  EXPECT_EQ(t.Name, "Plain");
  EXPECT_EQ(t.LabelsAcross, 1);
  EXPECT_EQ(t.LabelsDown, 1);
  ExpectMeasurements(t, {100, 100, 5, 5, 0, 0});
  // Notes left empty are stored as a null string, which is stricter than isEmpty(): an empty but
  // non-null string would fail here.
  EXPECT_TRUE(t.Notes.isNull());
  EXPECT_TRUE(t.Metric);

  // The file is read back apart from the definitions in memory, so this proves that Ok saved the
  // new type as well as adding it.
  const std::unique_ptr<TCollection> disk = OnDisk();
  ASSERT_NE(disk, nullptr);
  ASSERT_EQ(disk->Count(), 1);
  EXPECT_EQ(disk->AtAs<TLabelType>(0)->Name, "Plain");
  ExpectMeasurements(*disk->AtAs<TLabelType>(0), {100, 100, 5, 5, 0, 0});
}

TEST_F(LabelTypeDialogsTest, DefineAppendsEvenUnderAnExistingName) {
  Add(Metric("Sheet 24"));
  TModalDriver driver;
  // The name edit starts out empty, so Type is enough. The labels-across edit already shows 1,
  // which Retype replaces.
  driver.Dialog("LABDEF").Type(301, "Sheet 24").Retype(101, "2").Type(500, "second").Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  ASSERT_EQ(LabelTypeCount(), 2);
  EXPECT_EQ(LabelTypeAt(1)->LabelsAcross, 2);
  EXPECT_EQ(LabelTypeAt(1)->Notes, "second");
  // A lookup by name gives the first match, so the older definition hides the one just added. The
  // second can be told apart by its position or its pointer.
  EXPECT_EQ(FindLabelType("Sheet 24"), LabelTypeAt(0));
  ASSERT_NE(OnDisk(), nullptr);
  EXPECT_EQ(OnDisk()->Count(), 2);
}

TEST_F(LabelTypeDialogsTest, DefineOnAFullDefinitionFileSaysSoAndStaysOpen) {
  // Fills the collection to its limit, so that the next definition is one too many. The number in
  // the name keeps the entries distinct.
  for (int i = 0; i < MaxCollectionSize; ++i) Add(Metric(QString("Sheet %1").arg(i)));
  TModalDriver driver;
  driver.Dialog("LABDEF").Type(301, "One more").Ok().Cancel();
  driver.MessageBox(IDOK);
  // The refused Ok does not end the dialog. The result comes from the Cancel that follows it in
  // the script.
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDCANCEL);
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox)[0].Text.startsWith("The label definition file is full"));
  EXPECT_EQ(LabelTypeCount(), MaxCollectionSize);
  EXPECT_EQ(FindLabelType("One more"), nullptr);
  EXPECT_FALSE(FileWritten());
}

TEST_F(LabelTypeDialogsTest, SwitchingUnitsWorksOnTheTextShown) {
  TModalDriver driver;
  QStringList inches, back, unchanged;
  // Each flag starts as the opposite of what is expected at the end, so the test also fails if the
  // step that sets it never runs.
  bool inchesOn = false, flagAfterInches = true, flagAfterBack = false;
  driver.Dialog("LABDEF")
      .Type(301, "Round trip")  // an empty name would call the focus back as it leaves
      .Press(109)               // already on: nothing happens
      .Do([&](TDialog& d) { unchanged = Shown(d, MeasurementIds); })
      .Press(111)
      .Do([&](TDialog& d) {
        inches = Shown(d, MeasurementIds);
        inchesOn = Checked(d, 111) && !Checked(d, 109);
        // static_cast checks nothing at run time: this relies on the LABDEF template being run by
        // a TLabDefDialog.
        flagAfterInches = static_cast<TLabDefDialog&>(d).MetricShown();
      })
      .Press(111)  // already on
      .Press(109)
      .Do([&](TDialog& d) {
        back = Shown(d, MeasurementIds);
        flagAfterBack = static_cast<TLabDefDialog&>(d).MetricShown() && Checked(d, 109) && !Checked(d, 111);
      })
      .Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  EXPECT_EQ(unchanged, (QStringList{"100", "100", "5", "5", "0", "0"}));
  // Each switch converts the text on show and rounds to five decimals: 100 / 25.4 is 3.937007...,
  // shown as 3.93701, and 5 / 25.4 is 0.196850..., shown as 0.19685.
  EXPECT_EQ(inches, (QStringList{"3.93701", "3.93701", "0.19685", "0.19685", "0", "0"}));
  EXPECT_TRUE(inchesOn);
  EXPECT_FALSE(flagAfterInches);
  // The way back starts from the rounded text and not from the first value: 3.93701 x 25.4 is
  // 100.000054, shown as 100.00005, and 0.19685 x 25.4 is 4.99999. Zero comes through unchanged.
  EXPECT_EQ(back, (QStringList{"100.00005", "100.00005", "4.99999", "4.99999", "0", "0"}));
  EXPECT_TRUE(flagAfterBack);
  ASSERT_EQ(LabelTypeCount(), 1);
  // What was shown is what is stored. The small drift from the round trip ends up in the
  // definition and is not corrected back to 100 and 5.
  ExpectMeasurements(*LabelTypeAt(0), {100.00005, 100.00005, 4.99999, 4.99999, 0, 0});
}

TEST_F(LabelTypeDialogsTest, AValueLongerThanTheBoxIsShownWholeWhileTypingKeepsTheLimit) {
  TModalDriver driver;
  QString full, shortened;
  // Two unit switches turn 100 into 100.00005, nine characters. The typed 1 finds no room, three
  // backspaces leave the six characters 100.00, and of the keys 123 only the first still fits.
  driver.Dialog("LABDEF")
      .Type(301, "Long")
      .Press(111)
      .Press(109)
      .Type(103, "1")
      .Do([&](TDialog& d) { full = d.GetDlgItemText(103); })
      .Key(Qt::Key_Backspace)
      .Key(Qt::Key_Backspace)
      .Key(Qt::Key_Backspace)
      .Keys("123")
      .Do([&](TDialog& d) { shortened = d.GetDlgItemText(103); })
      .Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDCANCEL);
  EXPECT_EQ(full, "100.00005");     // nine characters in a box that takes seven: no room for a tenth
  EXPECT_EQ(shortened, "100.001");  // once shorter, the box takes seven again
}

TEST_F(LabelTypeDialogsTest, LetterSizeSwitchesToMillimetresAndBack) {
  TModalDriver driver;
  QStringList millimetres, inches;
  driver.Dialog("LABDEF")
      .Type(301, "Letter")
      .Press(111)
      .Retype(103, "8.5")
      .Retype(104, "11")
      .Press(109)
      .Do([&](TDialog& d) {
        millimetres = Shown(d, {103, 104});
      })
      .Press(111)
      .Do([&](TDialog& d) {
        inches = Shown(d, {103, 104});
      })
      .Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  // 8.5 x 25.4 is 215.9 and 11 x 25.4 is 279.4. Neither is cut by the rounding to five decimals,
  // so the switch back gives exactly the starting text, unlike the round trip that starts from 100
  // mm.
  EXPECT_EQ(millimetres, (QStringList{"215.9", "279.4"}));
  EXPECT_EQ(inches, (QStringList{"8.5", "11"}));
  ASSERT_EQ(LabelTypeCount(), 1);
  // The unit button that is on at Ok decides the unit of the definition, and the numbers are
  // stored in that unit without another conversion.
  EXPECT_FALSE(LabelTypeAt(0)->Metric);
  ExpectMeasurements(*LabelTypeAt(0), {8.5, 11});
}

TEST_F(LabelTypeDialogsTest, AnInchDefinitionShowsInInchesAndSwitchesToMillimetres) {
  Add(Letter("Letter"));
  TModalDriver driver;
  QStringList shown, millimetres;
  bool inchesOn = false, flag = true;
  driver.Dialog("LABMOD")
      .Do([&](TDialog& d) {
        // Read before any button is pressed: the unit and the unconverted numbers come from the
        // definition itself.
        shown = Shown(d, MeasurementIds);
        inchesOn = Checked(d, 111) && !Checked(d, 109);
        flag = static_cast<TLabDefDialog&>(d).MetricShown();
      })
      .Press(109)
      .Do([&](TDialog& d) {
        millimetres = Shown(d, {103, 104});
      })
      .Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDCANCEL);
  EXPECT_EQ(shown, (QStringList{"8.5", "11", "0.5", "0.25", "0", "0"}));
  EXPECT_TRUE(inchesOn);
  EXPECT_FALSE(flag);
  EXPECT_EQ(millimetres, (QStringList{"215.9", "279.4"}));
}

TEST_F(LabelTypeDialogsTest, LabelsAcrossAndDownMustBeOneTo99) {
  struct TCase {
    int Id;
    QString Text;
  };
  // The values just outside either end of the range, for both edits.
  for (const TCase& c : {TCase{101, "0"}, TCase{101, "100"}, TCase{102, "0"}, TCase{102, "100"}}) {
    const std::string what = QString("%1 = %2").arg(c.Id).arg(c.Text).toStdString();
    TModalDriver driver;
    bool stayedOpen = false;
    driver.Dialog("LABDEF")
        .Type(301, "Range")
        .Retype(c.Id, c.Text)
        .Ok()
        .Do([&](TDialog& d) { stayedOpen = !d.HasEnded(); })
        .Cancel();
    driver.MessageBox(IDOK);
    EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDCANCEL) << what;
    EXPECT_TRUE(stayedOpen) << what;
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u) << what;
    EXPECT_EQ(boxes[0].Text, "Value is not in the range 1 to 99.") << what;
    EXPECT_EQ(LabelTypeCount(), 0) << what;
  }
  EXPECT_FALSE(FileWritten());
}

TEST_F(LabelTypeDialogsTest, ALonePointIsZeroAndTwoPointsAreRefused) {
  {
    TModalDriver driver;
    driver.Dialog("LABDEF").Type(301, "Point").Retype(107, ".").Retype(105, "1.25").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
    ASSERT_EQ(LabelTypeCount(), 1);
    // The lone point went into the horizontal gap, the fifth value, and became 0. The 1.25 typed
    // into 105 is the top margin, the third value.
    ExpectMeasurements(*LabelTypeAt(0), {100, 100, 1.25, 5, 0, 0});
  }
  TModalDriver driver;
  driver.Dialog("LABDEF").Type(301, "Points").Retype(104, "1.2.5").Ok().Cancel();
  driver.MessageBox(IDOK);
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDCANCEL);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Decimal Value Required");
  // Still the one definition from the block above: the refused entry added nothing.
  EXPECT_EQ(LabelTypeCount(), 1);
}

TEST_F(LabelTypeDialogsTest, AMeasurementTheFileCannotHoldIsRefused) {
  // Pasted text is not filtered; 1e99 is a number, but no Real48.
  TModalDriver driver;
  // After a refused value the focus must be on the field at fault, so that the user can correct it
  // straight away.
  bool focusStayed = false;
  driver.Dialog("LABDEF")
      .Type(301, "Huge")
      .Paste(103, "e99")
      .Ok()
      .Do([&](TDialog& d) { focusStayed = d.GetDlgItem(103)->hasFocus(); })
      .Cancel();
  driver.MessageBox(IDOK);
  EXPECT_EQ(Run(TLabelTypeDialogKind::Define), IDCANCEL);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Decimal Value Required");
  EXPECT_TRUE(focusStayed);
  EXPECT_EQ(LabelTypeCount(), 0);
}

TEST_F(LabelTypeDialogsTest, ALabelWithNoWidthOrHeightIsRefusedNamingTheField) {
  struct TCase {
    const char* Template;
    int Id;
    const char* Text;
    const char* Message;  // null: accepted
  };
  // The text is judged by its value and not by its spelling: 0, 0.000 and a lone point are all
  // refused as zero, while 0.1 passes.
  const TCase cases[] = {
      {"LABDEF", 103, "0", "Label Width must be greater than 0."},
      {"LABDEF", 104, "0.000", "Label Height must be greater than 0."},
      {"LABDEF", 103, ".", "Label Width must be greater than 0."},  // a lone point is 0
      {"LABMOD", 104, "0", "Label Height must be greater than 0."},
      {"LABDEF", 103, "0.1", nullptr},
      {"LABDEF", 105, "0", nullptr},  // margins and gaps may be 0
  };
  for (const TCase& c : cases) {
    const std::string what = QString("%1 %2 = %3").arg(c.Template).arg(c.Id).arg(c.Text).toStdString();
    // Each case starts from a new collection. Otherwise the definition added by an accepted case
    // would still be there and upset the count of 1 checked below.
    SetLabelTypes(std::make_unique<TCollection>(30, 10));
    // LABMOD needs a definition to open on, and the pointer shows at the end that a refused Ok
    // left this very object in place.
    const TLabelType* sheet = Add(Metric("Sheet"));
    TModalDriver driver;
    bool focusStayed = false;
    // This must be a reference: the steps below are added to the script the driver holds, and a
    // copy would leave the driver with an empty one.
    TDialogScript& script = driver.Dialog(c.Template);
    // A new definition needs a name, or the blank-name message would come up in place of the one
    // under test. LABMOD takes the name from the definition chosen.
    if (QString(c.Template) == "LABDEF") script.Type(301, "New");
    script.Retype(c.Id, c.Text).Ok();
    // An accepted Ok ends the dialog, so the focus check, the Cancel and the message box are
    // queued only where a refusal is expected.
    if (c.Message) {
      script.Do([&](TDialog& d) { focusStayed = d.GetDlgItem(c.Id)->hasFocus(); }).Cancel();
      driver.MessageBox(IDOK);
    }
    const TLabelTypeDialogKind kind =
        QString(c.Template) == "LABDEF" ? TLabelTypeDialogKind::Define : TLabelTypeDialogKind::Modify;
    EXPECT_EQ(Run(kind), c.Message ? IDCANCEL : IDOK) << what;
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    if (!c.Message) {
      EXPECT_TRUE(boxes.empty()) << what;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << what;
    EXPECT_EQ(boxes[0].Text, c.Message) << what;
    EXPECT_EQ(boxes[0].Caption, "Error") << what;
    EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{MB_ICONEXCLAMATION}) << what;
    EXPECT_TRUE(focusStayed) << what;
    EXPECT_EQ(LabelTypeCount(), 1) << what;
    EXPECT_EQ(LabelTypeAt(0), sheet) << what << ": neither added nor replaced";
  }
}

// The check for a size above zero belongs to Define and Modify. Were it applied here too, a
// definition stored with no size could never be removed.
TEST_F(LabelTypeDialogsTest, ADefinitionOfNoSizeCanStillBeDeletedAndSelected) {
  Add(std::make_unique<TLabelType>("Flat", 1, 1, 0, 0, 0, 0, 0, 0, QString(), true));
  TModalDriver driver;
  // Select has to come first: Delete removes the only definition, and after that Select would not
  // open.
  driver.Dialog("LABSEL").Ok();
  driver.Dialog("LABDEL").Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Select), IDOK);
  EXPECT_EQ(Run(TLabelTypeDialogKind::Delete), IDOK);
  EXPECT_EQ(LabelTypeCount(), 0);
}

TEST_F(LabelTypeDialogsTest, ModifySetsUpOnTheFirstDefinitionWhenNoneIsCurrent) {
  Add(Metric("Sheet 24"));
  TLabelType* letter = Add(Letter("Letter"));
  TModalDriver driver;
  QString selected;
  driver.Dialog("LABMOD").Do([&](TDialog& d) { selected = d.GetDlgItemText(401); }).Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDCANCEL);
  EXPECT_EQ(selected, "Sheet 24");
  // Opening the dialog makes the first definition current when there was none, and that stays so
  // even though the dialog was cancelled.
  EXPECT_EQ(CurrentLabelType, LabelTypeAt(0));

  CurrentLabelType = letter;
  driver.Dialog("LABMOD").Do([&](TDialog& d) { selected = d.GetDlgItemText(401); }).Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDCANCEL);
  EXPECT_EQ(selected, "Letter");
}

TEST_F(LabelTypeDialogsTest, TheListIsSortedAndTheFirstEntryBeginningWithTheNameIsSelected) {
  Add(Metric("Zeta"));
  // The three differ in labels across (3, 4 and 5), which is how the test sees which definition
  // the dialog shows when two names differ only in case.
  TLabelType* upper = Add(Metric("AB", 4));
  CurrentLabelType = Add(Metric("ab", 5));
  TModalDriver driver;
  QStringList entries;
  QString across;
  driver.Dialog("LABMOD")
      .Do([&](TDialog& d) {
        auto* combo = d.ControlAs<TComboBox>(401);
        for (int i = 0; i < combo->GetCount(); ++i) entries << combo->GetString(i);
        across = d.GetDlgItemText(101);
      })
      .Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDCANCEL);
  // Zeta was added first and is listed last, so the list follows the names and not the order of
  // the collection.
  EXPECT_EQ(entries, (QStringList{"AB", "ab", "Zeta"}));
  // Compared without regard to case, "AB" is the first entry that begins with "ab".
  EXPECT_EQ(across, QString::number(upper->LabelsAcross));
}

TEST_F(LabelTypeDialogsTest, ChangingTheSelectionShowsThatDefinitionAndDropsUnsavedEdits) {
  CurrentLabelType = Add(Metric("Sheet 24", 3, "A4 sheet"));
  Add(Letter("Letter"));
  TModalDriver driver;
  QStringList letterShown, sheetShown;
  bool letterInches = false, letterFlag = true, sheetFlag = false;
  // The edits are made to Sheet 24 and switched to inches before another entry is chosen. Going
  // back to Sheet 24 later shows whether any of them, or the unit, was carried along.
  driver.Dialog("LABMOD")
      .Retype(101, "7")
      .Retype(103, "77")
      .Press(111)  // the edits now show inches
      .Select(401, "Letter")
      .Do([&](TDialog& d) {
        letterShown = Shown(d, {101, 102, 103, 104, 105, 106, 107, 108, 500});
        letterInches = Checked(d, 111) && !Checked(d, 109);
        letterFlag = static_cast<TLabDefDialog&>(d).MetricShown();
      })
      .Select(401, "Sheet 24")
      .Do([&](TDialog& d) {
        sheetShown = Shown(d, {101, 102, 103, 104, 105, 106, 107, 108, 500});
        sheetFlag = static_cast<TLabDefDialog&>(d).MetricShown() && Checked(d, 109) && !Checked(d, 111);
      })
      .Cancel();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDCANCEL);
  EXPECT_EQ(letterShown, (QStringList{"1", "1", "8.5", "11", "0.5", "0.25", "0", "0", "US Letter"}));
  EXPECT_TRUE(letterInches);
  EXPECT_FALSE(letterFlag);
  // 3 and 63.5 again, not the typed 7 and 77: each change of selection fills the fields and the
  // unit from the stored definition.
  EXPECT_EQ(sheetShown, (QStringList{"3", "8", "63.5", "33.9", "12.9", "7.2", "2.5", "0", "A4 sheet"}));
  EXPECT_TRUE(sheetFlag);
}

TEST_F(LabelTypeDialogsTest, ModifyReplacesInPlaceKeepsTheOldOneAliveAndWritesTheFile) {
  TLabelType* old = Add(Metric("Sheet 24"));
  Add(Letter("Letter"));
  CurrentLabelType = old;
  TModalDriver driver;
  driver.Dialog("LABMOD")
      .Retype(102, "9")
      .Retype(108, "1.5")
      .Type(500, "edited")
      .Key(Qt::Key_Return, Qt::ControlModifier)
      .Keys("notes")
      .Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDOK);

  ASSERT_EQ(LabelTypeCount(), 2);
  const TLabelType* now = LabelTypeAt(0);
  // Modify puts a new object into the slot and does not change the old one, so a pointer taken
  // before the dialog no longer equals LabelTypeAt(0).
  ASSERT_NE(now, old);
  EXPECT_EQ(now->Name, "Sheet 24");
  EXPECT_EQ(now->LabelsDown, 9);
  ExpectMeasurements(*now, {63.5, 33.9, 12.9, 7.2, 2.5, 1.5});
  // Ctrl+Return gives a line break in the notes edit, and it is stored as carriage return plus
  // line feed. The file below must give back the same two characters.
  EXPECT_EQ(now->Notes, "edited\r\nnotes");
  EXPECT_EQ(LabelTypeAt(1)->Name, "Letter");
  // Whoever used the old definition keeps it, with the old values.
  EXPECT_EQ(CurrentLabelType, old);
  EXPECT_EQ(old->LabelsDown, 8);
  EXPECT_TRUE(old->Notes.isNull());

  const std::unique_ptr<TCollection> disk = OnDisk();
  ASSERT_NE(disk, nullptr);
  ASSERT_EQ(disk->Count(), 2);
  EXPECT_EQ(disk->AtAs<TLabelType>(0)->LabelsDown, 9);
  EXPECT_EQ(disk->AtAs<TLabelType>(0)->Notes, "edited\r\nnotes");
  EXPECT_EQ(disk->AtAs<TLabelType>(1)->Name, "Letter");
}

TEST_F(LabelTypeDialogsTest, ModifyCanSwitchADefinitionToInches) {
  CurrentLabelType = Add(Metric("Sheet 24"));
  TModalDriver driver;
  driver.Dialog("LABMOD").Press(111).Ok();
  EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDOK);
  const TLabelType& t = *LabelTypeAt(0);
  EXPECT_FALSE(t.Metric);
  // Each value is the shown text, rounded to five decimals: 63.5 / 25.4 is exactly 2.5, while 33.9
  // / 25.4 is 1.334645... and is stored as 1.33465.
  ExpectMeasurements(t, {2.5, 1.33465, 0.50787, 0.28346, 0.09843, 0});
}

TEST_F(LabelTypeDialogsTest, WithTwoOfOneNameModifyDeleteAndSelectTakeTheFirst) {
  Add(Metric("Twin", 2));
  Add(Metric("Other", 4));
  // The twins have 2 and 3 labels across, so the number shown or stored tells which of them a
  // dialog took.
  TLabelType* second = Add(Metric("Twin", 3));
  {
    CurrentLabelType = second;
    TModalDriver driver;
    QString shown;
    driver.Dialog("LABMOD").Do([&](TDialog& d) { shown = d.GetDlgItemText(101); }).Retype(101, "5").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDOK);
    EXPECT_EQ(shown, "2");  // the first one is shown, though the second is current
    EXPECT_EQ(LabelTypeAt(0)->LabelsAcross, 5);
    EXPECT_EQ(LabelTypeAt(2), second);
    EXPECT_EQ(second->LabelsAcross, 3);
  }
  {
    TModalDriver driver;
    driver.Dialog("LABSEL").Ok();
    EXPECT_TRUE(SelectLabelType(nullptr, second));
    // The dialog was opened with the second twin and confirmed unchanged, yet the first becomes
    // current, because the choice is carried by name.
    EXPECT_EQ(CurrentLabelType, LabelTypeAt(0));
  }
  {
    TModalDriver driver;
    driver.Dialog("LABDEL").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Delete), IDOK);
    ASSERT_EQ(LabelTypeCount(), 2);
    EXPECT_EQ(LabelTypeAt(0)->Name, "Other");
    // With the first twin gone the others move up one place: Other is now at 0 and the second
    // twin, the same object as before, at 1.
    EXPECT_EQ(LabelTypeAt(1), second);
    const std::unique_ptr<TCollection> disk = OnDisk();
    ASSERT_NE(disk, nullptr);
    ASSERT_EQ(disk->Count(), 2);
    EXPECT_EQ(disk->AtAs<TLabelType>(1)->LabelsAcross, 3);
  }
}

TEST_F(LabelTypeDialogsTest, ANameThatMatchesNothing) {
  // An entry no definition carries (the list and the collection disagree).
  const auto pickGhost = [](TDialogScript& script) -> TDialogScript& {
    return script.Do([](TDialog& d) { d.ControlAs<TComboBox>(401)->AddString("Ghost"); }).Select(401, "Ghost");
  };
  CurrentLabelType = Add(Metric("Sheet 24"));
  const TLabelType* kept = CurrentLabelType;
  {
    TModalDriver driver;
    QStringList shown;
    pickGhost(driver.Dialog("LABDEL")).Do([&](TDialog& d) { shown = Shown(d, {101, 103}); }).Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Delete), IDOK);
    EXPECT_EQ(shown, (QStringList{"3", "63.5"}));  // the fields stay as they were
    EXPECT_EQ(LabelTypeCount(), 1);
    // This must be checked before the Modify block below, which does write the file.
    EXPECT_FALSE(FileWritten());
  }
  {
    TModalDriver driver;
    pickGhost(driver.Dialog("LABMOD")).Retype(101, "6").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Modify), IDOK);
    EXPECT_EQ(LabelTypeAt(0), kept);  // nothing replaced
    EXPECT_EQ(kept->LabelsAcross, 3);
    ASSERT_NE(OnDisk(), nullptr);  // but the file is written all the same
    EXPECT_EQ(OnDisk()->Count(), 1);
  }
  {
    TModalDriver driver;
    pickGhost(driver.Dialog("LABSEL")).Ok();
    EXPECT_TRUE(SelectLabelType(nullptr, LabelTypeAt(0)));
    // The call returns true because the dialog was confirmed, but the name led to no definition. A
    // true result therefore does not promise a current type.
    EXPECT_EQ(CurrentLabelType, nullptr);
  }
}

TEST_F(LabelTypeDialogsTest, DeleteRemovesTheChosenOneAndRepointsTheCurrentType) {
  TLabelType* sheet = Add(Metric("Sheet 24"));
  Add(Letter("Letter"));
  CurrentLabelType = sheet;
  std::vector<std::pair<TLabelType*, TLabelType*>> told;
  // The listener holds a reference to told, so it is removed again before the test ends and told
  // goes away.
  const int listener = OnLabelTypeDeleted([&](TLabelType* doomed, TLabelType* to) { told.emplace_back(doomed, to); });
  {
    TModalDriver driver;
    driver.Dialog("LABDEL").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Delete), IDOK);
  }
  ASSERT_EQ(LabelTypeCount(), 1);
  EXPECT_EQ(CurrentLabelType, LabelTypeAt(0));
  EXPECT_EQ(CurrentLabelType->Name, "Letter");
  ASSERT_EQ(told.size(), 1u);
  // The listener is given the definition that takes over, here the one remaining. The pointer to
  // the deleted one is recorded but not followed.
  EXPECT_EQ(told[0].second, LabelTypeAt(0));
  ASSERT_NE(OnDisk(), nullptr);
  ASSERT_EQ(OnDisk()->Count(), 1);
  EXPECT_EQ(OnDisk()->AtAs<TLabelType>(0)->Name, "Letter");
  {
    TModalDriver driver;
    driver.Dialog("LABDEL").Ok();
    EXPECT_EQ(Run(TLabelTypeDialogKind::Delete), IDOK);
  }
  EXPECT_EQ(LabelTypeCount(), 0);
  // No definition is left to point to, so the current type becomes null rather than keeping the
  // deleted one.
  EXPECT_EQ(CurrentLabelType, nullptr);
  ASSERT_NE(OnDisk(), nullptr);
  // Deleting the last definition writes an empty collection: the file stays and can still be read.
  EXPECT_EQ(OnDisk()->Count(), 0);
  RemoveLabelTypeListener(listener);
}

TEST_F(LabelTypeDialogsTest, SelectOnCancelChangesNothing) {
  TLabelType* sheet = Add(Metric("Sheet 24"));
  TLabelType* letter = Add(Letter("Letter"));
  {
    TModalDriver driver;
    driver.Dialog("LABSEL").Select(401, "Sheet 24").Cancel();
    EXPECT_FALSE(SelectLabelType(nullptr, letter));
    // The type passed in is the current one after Cancel. Choosing Sheet 24 in the list had no
    // effect, since the choice counts only on Ok.
    EXPECT_EQ(CurrentLabelType, letter);
  }
  TModalDriver driver;
  QString shownFirst;
  driver.Dialog("LABSEL").Do([&](TDialog& d) { shownFirst = d.GetDlgItemText(401); }).Select(401, "Sheet 24").Ok();
  EXPECT_TRUE(SelectLabelType(nullptr, letter));
  EXPECT_EQ(shownFirst, "Letter");  // opens on the window's own type
  EXPECT_EQ(CurrentLabelType, sheet);
  EXPECT_FALSE(FileWritten());  // selecting changes no definition
}

TEST_F(LabelTypeDialogsTest, WithNoDefinitionOnlyDefineOpens) {
  // A real window, so that the message box can be checked for having been given the caller's
  // owner.
  QWidget owner;
  for (const TLabelTypeDialogKind kind :
       {TLabelTypeDialogKind::Modify, TLabelTypeDialogKind::Delete, TLabelTypeDialogKind::Select}) {
    TModalDriver driver;
    driver.MessageBox(IDOK);
    EXPECT_EQ(RunLabelTypeDialog(&owner, kind), IDCANCEL);
    // The message box takes the place of the dialog: no dialog may be started, not even one that
    // closes at once.
    EXPECT_TRUE(driver.Asked(TModalKind::Dialog).empty());
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "No label type is defined yet. Use Labels, Add Label Definition to add one.");
    EXPECT_EQ(boxes[0].Caption, "Tagwright");
    EXPECT_EQ(boxes[0].Flags, MB_ICONINFORMATION | MB_OK);
    EXPECT_EQ(boxes[0].Owner, &owner);
  }
  EXPECT_FALSE(FileWritten());
  {
    TModalDriver driver;
    driver.MessageBox(IDOK);
    // SelectLabelType behaves the same with no definitions: it answers with a message box, returns
    // false and leaves no current type.
    EXPECT_FALSE(SelectLabelType(&owner, nullptr));
    EXPECT_EQ(CurrentLabelType, nullptr);
  }
  TModalDriver driver;
  // No message box is queued here, because Define needs no existing definition and opens at once.
  // It is the way out of the empty state that the message points to.
  driver.Dialog("LABDEF").Cancel();
  EXPECT_EQ(RunLabelTypeDialog(&owner, TLabelTypeDialogKind::Define), IDCANCEL);
  EXPECT_EQ(driver.Asked(TModalKind::Dialog).size(), 1u);
}
