// The input rounds of a print run with the program's own dialogs: real input fields on a host
// give their names, "COMMONI" or "UNIQUEI" (answered through the modal driver with real keys)
// shows one captioned row per name, and the fields take back what was typed, row by row.
#include "objects/CommonInputObject.h"
#include "objects/FakeHost.h"
#include "objects/UniqueInputObject.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/InputRound.h"
#include "print/UniqueInputDialog.h"

#include <QLabel>

namespace {

// The captions of the rows shown; a row is shown with its number, caption and edit, or not at all.
QStringList ShownRows(TDialog& d) {
  // Row n is made of the controls 200 + n, 300 + n and 400 + n. isHidden() looks at a control's
  // own state, whether or not its parent is on the screen.
  QStringList rows;
  for (int n = 1; n <= TCommonInputDialog::Rows; ++n) {
    const bool shown = !d.GetDlgItem(200 + n)->isHidden();
    EXPECT_EQ(!d.GetDlgItem(300 + n)->isHidden(), shown) << n;
    EXPECT_EQ(!d.GetDlgItem(400 + n)->isHidden(), shown) << n;
    if (shown) rows << d.GetDlgItemText(200 + n);
  }
  return rows;
}

// Values has one entry for each field, but Rows only one for each row shown, so the two differ in
// length when there are more fields than rows or an empty name cuts the list short.
struct TRoundCase {
  const char* Name;
  QStringList Fields;  // the common fields' names, in child-list order
  std::function<void(TDialogScript&)> Answer;
  QStringList Rows;    // the captions of the rows shown
  QStringList Values;  // what each field takes
  bool Confirmed;
};

// googletest finds this by the argument's type, so it has to stay in the namespace of TRoundCase.
// Failures then show the case's name and not a dump of its bytes.
void PrintTo(const TRoundCase& c, std::ostream* os) { *os << c.Name; }

// Gives row n the text "v" and its number, the same texts as Numbered("v", rows), so a value that
// lands in the wrong field shows up.
void TypeRows(TDialogScript& script, int rows) {
  for (int n = 1; n <= rows; ++n) script.Type(300 + n, QStringLiteral("v%1").arg(n));
}

// Counts from 1 as the rows do: Numbered("F", 3) gives F1, F2, F3.
QStringList Numbered(const QString& prefix, int count) {
  QStringList names;
  for (int n = 1; n <= count; ++n) names << prefix + QString::number(n);
  return names;
}

// A case's place in this table becomes its test name, so one inserted in the middle renames those
// after it.
const TRoundCase RoundCases[] = {
    {"three names, three rows, values in order",
     {"Batch", "Operator", "Date code"},
     [](TDialogScript& s) { s.Type(301, "B7").Type(302, "Ann").Type(303, "24W10").Ok(); },
     {"Batch", "Operator", "Date code"},
     {"B7", "Ann", "24W10"},
     true},
    {"eleven fields: nine rows, the last two empty", Numbered("F", 11),
     [](TDialogScript& s) {
       // Nine is all the dialog has rows for. Fields F10 and F11 are never asked, yet the round
       // still sets them, to the empty value.
       TypeRows(s, 9);
       s.Ok();
     },
     Numbered("F", 9), Numbered("v", 9) + QStringList{"", ""}, true},
    {"the same name twice gets two rows",
     {"Lot", "Lot"},
     [](TDialogScript& s) { s.Type(301, "x").Type(302, "y").Ok(); },
     {"Lot", "Lot"},
     {"x", "y"},
     true},
    {"an empty name ends the list",
     {"A", "", "C"},
     [](TDialogScript& s) { s.Type(301, "a").Ok(); },
     {"A"},
     {"a", "", ""},
     true},
    {"the given order, not the alphabet",
     {"b", "a"},
     [](TDialogScript& s) { s.Type(301, "for b").Type(302, "for a").Ok(); },
     {"b", "a"},
     {"for b", "for a"},
     true},
    {"Enter confirms, rows left empty give empty values",
     {"Batch", "Operator"},
     [](TDialogScript& s) { s.Type(302, "Ann").Key(Qt::Key_Return); },
     {"Batch", "Operator"},
     {"", "Ann"},
     true},
    {"Cancel gives every field the empty value",
     {"Batch", "Operator"},
     [](TDialogScript& s) { s.Type(301, "typed").Cancel(); },
     {"Batch", "Operator"},
     {"", ""},
     false},
    {"Esc cancels too",
     {"Batch"},
     [](TDialogScript& s) { s.Type(301, "typed").Key(Qt::Key_Escape); },
     {"Batch"},
     {""},
     false},
    {"a pasted text is cut to 127 characters",
     {"Note"},
     [](TDialogScript& s) { s.Paste(301, QString(200, 'p')).Ok(); },
     {"Note"},
     {QString(127, 'p')},
     true},
    {"typing stops at 127 characters",
     {"Note"},
     [](TDialogScript& s) { s.Type(301, QString(130, 't')).Ok(); },
     {"Note"},
     {QString(127, 't')},
     true},
};

// googletest makes a new fixture for each test, so no field or queued answer carries over from one
// test to the next.
class InputRounds : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterObjectKinds();
    InstallInputDialogs();
  }
  void TearDown() override {
    // Checked here for all the tests: an answer still queued means that an expected dialog never
    // opened, which the test body might not notice by itself.
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    EXPECT_EQ(Driver.AnswersLeft(), 0u);
  }
  // The order of the calls decides the order of the rows, so tests create their fields in the
  // order in which they expect to be asked for them.
  template <class T>
  T* Field(const QString& name) {
    return PlacedText<T>(Host, name);
  }

  TFakeHost Host;
  TModalDriver Driver;
};

class CommonRound : public InputRounds, public ::testing::WithParamInterface<TRoundCase> {};

}  // namespace

TEST_P(CommonRound, RowsCaptionedInChildListOrderAndValuesBackInOrder) {
  const TRoundCase& c = GetParam();
  std::vector<TCommonInputObject*> fields;
  for (const QString& name : c.Fields) {
    fields.push_back(Field<TCommonInputObject>(name));
    // A unique field follows each common one, so the round has to pick its own kind out of a mixed
    // list. If it took both, this name would turn up among the rows.
    Field<TUniqueInputObject>("not asked here");
  }
  QStringList rows;
  QString caption;
  // The rows are read before the case's own answers are added to the same script, because those
  // end by closing the dialog. The script only runs inside CommonInputRound, so rows and caption
  // must outlive that call.
  TDialogScript& script = Driver.Dialog("COMMONI").Do([&](TDialog& d) {
    rows = ShownRows(d);
    caption = d.windowTitle();
  });
  c.Answer(script);

  EXPECT_EQ(CommonInputRound(Host, InputDialogs(), Host.Owner.get()), c.Confirmed);

  EXPECT_EQ(caption, "Common Input Fields (Appears on all Printed Labels)");
  EXPECT_EQ(rows, c.Rows);
  // Read from the fields themselves after the dialog has closed. After Cancel the typed text must
  // not be here: "typed" in row 1 still gives "" for both fields.
  QStringList values;
  for (const TCommonInputObject* field : fields) values << field->Value;
  EXPECT_EQ(values, c.Values);
  // One dialog even for eleven fields: the two that do not fit are not asked for in a second one.
  ASSERT_EQ(Driver.Asked(TModalKind::Dialog).size(), 1u);
  EXPECT_EQ(Driver.Asked(TModalKind::Dialog)[0].Owner, Host.Owner.get());
}

// Test names may hold only letters, digits and underscores, so the index is used, as the cases'
// own names have spaces and commas.
INSTANTIATE_TEST_SUITE_P(Print, CommonRound, ::testing::ValuesIn(RoundCases),
                         [](const ::testing::TestParamInfo<TRoundCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(InputRounds, NoDialogWithoutNamesAndTheFieldsKeepTheirValues) {
  // The empty name comes first and ends the list at once, so "Later" is not asked for either. With
  // no dialog shown the round counts as confirmed and writes nothing, unlike a shown dialog, which
  // sets the fields past the end to "". The unique round has no field of its kind at all.
  auto* batch = Field<TCommonInputObject>("");
  auto* later = Field<TCommonInputObject>("Later");
  batch->Value = "kept";
  later->Value = "kept too";
  EXPECT_TRUE(CommonInputRound(Host, InputDialogs(), nullptr));
  EXPECT_TRUE(UniqueInputRound(Host, InputDialogs(), nullptr, 1, 1));
  EXPECT_EQ(batch->Value, "kept");
  EXPECT_EQ(later->Value, "kept too");
  EXPECT_TRUE(Driver.Log().empty());
}

TEST_F(InputRounds, TheUniqueDialogShowsTheLabelAndThePageInEightPlaces) {
  auto* common = Field<TCommonInputObject>("Batch");
  auto* lot = Field<TUniqueInputObject>("Lot");
  auto* serialNo = Field<TUniqueInputObject>("Serial no.");
  common->Value = "B7";
  // All of these are filled in while the dialog is open, and compared only after the round has
  // returned.
  QString caption, label, page, heading;
  QStringList rows;
  Driver.Dialog("UNIQUEI")
      .Do([&](TDialog& d) {
        caption = d.windowTitle();
        label = d.GetDlgItemText(777);
        page = d.GetDlgItemText(888);
        rows = ShownRows(d);
        // Only the two fixed headings are collected, each closed by a semicolon. The row captions
        // are labels too and are passed over.
        for (const QLabel* text : d.findChildren<QLabel*>())
          if (text->text() == "Fields for Label Number" || text->text() == "Page Number") heading += text->text() + ";";
      })
      .Type(301, "L-3")
      .Type(302, "0042")
      .Ok();
  EXPECT_TRUE(UniqueInputRound(Host, InputDialogs(), nullptr, 3, 12));
  EXPECT_EQ(caption, "Unique Input Fields (Applies to one printed label only)");
  // Numbers are padded with spaces on the left to eight characters: seven spaces and a 3 here, six
  // spaces and 12 for the page. Different numbers are passed so that a swap of label and page
  // would show.
  EXPECT_EQ(label, "       3");
  EXPECT_EQ(page, "      12");
  EXPECT_EQ(heading, "Fields for Label Number;Page Number;");
  EXPECT_EQ(rows, (QStringList{"Lot", "Serial no."}));
  EXPECT_EQ(lot->Value, "L-3");
  EXPECT_EQ(serialNo->Value, "0042");
  EXPECT_EQ(common->Value, "B7");  // not asked in this round
}

TEST_F(InputRounds, ALongNameIsCutInItsCaptionAndWholeInItsTip) {
  // At 300 characters the name is far beyond the 63 the caption keeps. The width check makes sure
  // that the dialog does not grow with the name.
  Field<TCommonInputObject>(QString(300, 'n'));
  QString caption, tip;
  int width = 0;
  Driver.Dialog("COMMONI")
      .Do([&](TDialog& d) {
        caption = d.GetDlgItemText(201);
        tip = d.GetDlgItem(201)->toolTip();
        width = d.width();
      })
      .Ok();
  CommonInputRound(Host, InputDialogs(), nullptr);
  EXPECT_EQ(caption, QString(63, 'n'));
  EXPECT_EQ(tip, QString(300, 'n'));
  EXPECT_LT(width, 1000);
}

TEST_F(InputRounds, ADirectRunReplacesTheNamesByTheValuesOrEmptiesTheList) {
  // The list goes in as names and comes out as values. A row left empty still keeps its place, so
  // "Ann" stays second and matches the second name.
  QStringList buffer{"Batch", "Operator"};
  Driver.Dialog("COMMONI").Type(302, "Ann").Ok();
  EXPECT_EQ(ExecCommonInputDialog(nullptr, buffer), IDOK);
  EXPECT_EQ(buffer, (QStringList{"", "Ann"}));
  buffer = QStringList{"Lot"};
  // Something is typed first, to show that Cancel drops it: the list comes back with no entries,
  // not with one empty entry.
  Driver.Dialog("UNIQUEI").Type(301, "typed").Cancel();
  EXPECT_EQ(ExecUniqueInputDialog(nullptr, buffer, 1, 1), IDCANCEL);
  EXPECT_TRUE(buffer.isEmpty());
}
