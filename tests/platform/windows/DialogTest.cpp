// Dialogs on templates: transfer records, ending a dialog, Enter and Esc, edits, button groups,
// lists.
#include "platform/windows/Dialog.h"
#include "platform/windows/Edit.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "support/UndrivenModal.h"

#include <QApplication>
#include <QLineEdit>
#include <cstring>
#include <gtest/gtest.h>

namespace {

#pragma pack(push, 1)
// The fields follow the order in which TRecordDialog constructs its transferring controls: edit
// 101, check box 201, radio buttons 301 and 302, edit 102. Move a field or a control alone and the
// values land in the wrong places.
struct TRecord {
  // The same length is given to edit 101: nine characters and the closing zero.
  char Name[10];
  uint16_t Check;
  uint16_t Small;
  uint16_t Large;
  char Note[4];
};
#pragma pack(pop)
// 10 + 3 * 2 + 4 = 20 bytes, the sum the dialog has to reach from its controls; TWrongSize further
// down is one byte off it.
static_assert(sizeof(TRecord) == 20);

// The ids here have to match those TRecordDialog binds its controls to. Label 900 has an id
// because a TStatic is attached to it, while "Note:" is never addressed and has none. Button 3 has
// no control object; TRecordDialog handles its command itself.
TDialogTemplate RecordTemplate() {
  using namespace Ctl;
  return TDialogTemplate{"Record",
                         {{LText("Name:", 900), Edit(101)},
                          {CheckBox(201, "Leading 0's")},
                          {GroupBox(-1, "Size", {{RadioButton(301, "Small"), RadioButton(302, "Large")}})},
                          {LText("Note:"), Edit(102)},
                          {DefPushButton(IDOK, "OK"), PushButton(IDCANCEL, "Cancel"), PushButton(3, "Other")}}};
}

// Statics and buttons in between take no part in the record.
class TRecordDialog : public TDialog {
public:
  // A null record sets no transfer buffer. The tests for bad templates use that to add a faulty
  // control or another buffer afterwards.
  explicit TRecordDialog(TRecord* record) : TDialog(nullptr, RecordTemplate(), "RECORD") {
    new TStatic(this, 900, 10);
    new TEdit(this, 101, 10);
    new TButton(this, IDOK);
    new TCheckBox(this, 201);
    new TRadioButton(this, 301);
    new TRadioButton(this, 302);
    new TEdit(this, 102, 4);
    if (record) SetTransferBuffer(record);
  }
  // The command is noted before it is acted on, so the one that ends the dialog is in the list
  // too. Button 3 closes with its own id as the result and does not go through the OK handling, so
  // nothing is copied back to the record.
  void OnCommand(int id, int notifyCode) override {
    Commands.emplace_back(id, notifyCode);
    if (id == 3) return CloseDialog(3);
    TDialog::OnCommand(id, notifyCode);
  }
  std::vector<std::pair<int, int>> Commands;
};

// The record starts as all zeros, so the bytes behind each text are known and whole fields can be
// compared. Name becomes "Hello" and five zeros; "abc" with its zero fills the four bytes of Note
// exactly.
TRecord Filled() {
  TRecord record{};
  std::strcpy(record.Name, "Hello");
  record.Check = 1;
  record.Large = 1;
  std::strcpy(record.Note, "abc");
  return record;
}

}  // namespace

TEST(Dialog, TransferRecordGoesInAtSetupAndOutOnOk) {
  TRecord record = Filled();
  QString name, note;
  // Each flag starts as the opposite of what the dialog should show, so the checks fail if the Do
  // step never runs.
  bool checked = false, small = true, large = false;
  TModalDriver driver;
  // The script is only queued here and runs inside ExecDialog. Its Do step comes first, because it
  // must see the controls as the record filled them, before the later steps change them.
  driver.Dialog("RECORD")
      .Do([&](TDialog& d) {
        name = d.ControlAs<TEdit>(101)->GetText();
        note = d.ControlAs<TEdit>(102)->GetText();
        checked = d.IsDlgButtonChecked(201);
        small = d.IsDlgButtonChecked(301);
        large = d.IsDlgButtonChecked(302);
      })
      .Retype(101, "Hi")
      .Press(201)
      .Press(301)
      .Retype(102, "wxyz")
      .Ok();
  TRecordDialog dialog(&record);
  EXPECT_EQ(dialog.TransferSize(), sizeof(TRecord));
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(name, "Hello");
  EXPECT_EQ(note, "abc");
  EXPECT_TRUE(checked);
  EXPECT_FALSE(small);
  EXPECT_TRUE(large);
  // The text and its zero; what followed in the field stays as it was.
  EXPECT_EQ(QByteArray(record.Name, 10), QByteArray("Hi\0lo\0\0\0\0\0", 10));
  // The record had set the check box, so one press turns it off: 1 becomes 0.
  EXPECT_EQ(record.Check, 0);
  // Pressing 301 also cleared 302, as both stand in the group "Size"; hence Small is 1 and Large
  // 0.
  EXPECT_EQ(record.Small, 1);
  EXPECT_EQ(record.Large, 0);
  EXPECT_EQ(QByteArray(record.Note, 4), QByteArray("wxy\0", 4));  // 3 characters fit a 4-byte field
}

TEST(Dialog, RecordIsUntouchedUnlessOkEndsTheDialog) {
  for (const int button : {IDCANCEL, 3}) {
    TRecord record = Filled();
    // The packed record has no padding, so memcmp against this copy compares field bytes and
    // nothing else.
    const TRecord before = record;
    TModalDriver driver;
    // The text and the check box are both changed first; without that, a dialog that wrongly wrote
    // its record back would leave the same bytes and go unnoticed.
    driver.Dialog("RECORD").Retype(101, "Changed").Press(201).Press(button);
    TRecordDialog dialog(&record);
    EXPECT_EQ(dialog.ExecDialog(), button);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << button;
  }
}

TEST(Dialog, TextGoesThroughAsRecordsStoreIt) {
  TRecord record = Filled();
  // Byte E9 is e-acute in both Latin-1 and Windows-1252, but 80 is the euro sign only in
  // Windows-1252, so this text tells the two apart.
  std::strcpy(record.Name, "caf\xE9 \x80");
  QString shown;
  TModalDriver driver;
  // The new text is l-stroke and u-umlaut. The u-umlaut alone would fit Windows-1252, but one
  // character outside it puts the whole text into UTF-8. Mark 3 + 2 + 2 bytes and the closing zero
  // make 8, which fits the field of 10.
  driver.Dialog()
      .Do([&](TDialog& d) { shown = d.ControlAs<TEdit>(101)->GetText(); })
      .Retype(101, QString::fromUtf8("\xC5\x82\xC3\xBC"))
      .Ok();
  TRecordDialog dialog(&record);
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(shown, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
  // l-stroke has no place in Windows-1252: the field holds the text in UTF-8 behind its mark.
  EXPECT_EQ(QByteArray(record.Name), QByteArray("\xEF\xBB\xBF\xC5\x82\xC3\xBC"));
}

TEST(Dialog, CannotBeCreatedWithoutItsTemplateControlsOrRecordSize) {
  TRecord record = Filled();
  // One byte more than the 20 that the controls add up to.
  struct TWrongSize {
    char Bytes[21];
  } wrong{};
  // Each of these dialogs has one fault: an unknown template name, a control of the wrong kind, an
  // id that is not in the template, and a record of the wrong size.
  TDialog missing(nullptr, "NO SUCH TEMPLATE");
  TRecordDialog wrongKind(nullptr);
  new TCheckBox(&wrongKind, 101);  // 101 is an edit
  TRecordDialog lacking(nullptr);
  new TEdit(&lacking, 999, 4);
  TRecordDialog wrongRecord(nullptr);
  wrongRecord.SetTransferBuffer(&wrong);
  // The fault shows as a plain IDCANCEL result, so a caller who needs the reason has to look at
  // IsValid and Problem.
  for (TDialog* dialog : std::initializer_list<TDialog*>{&missing, &wrongKind, &lacking, &wrongRecord}) {
    EXPECT_EQ(dialog->ExecDialog(), IDCANCEL);  // and no modal driver was needed
    EXPECT_FALSE(dialog->IsValid());
  }
  // The message has to name the culprit: the template, the control id or the size of the record.
  EXPECT_TRUE(missing.Problem().contains("NO SUCH TEMPLATE"));
  EXPECT_TRUE(lacking.Problem().contains("999"));
  EXPECT_TRUE(wrongRecord.Problem().contains("21")) << wrongRecord.Problem().toStdString();
  (void)record;
}

// Each case has its own driver, and the first two sit in blocks so that driver and dialog are gone
// before the next pair is set up.
TEST(Dialog, EnterPressesTheDefaultButtonAndEscCancels) {
  TRecord record = Filled();
  {
    TModalDriver driver;
    driver.Dialog().Retype(101, "Enter").Key(Qt::Key_Return);
    TRecordDialog dialog(&record);
    EXPECT_EQ(dialog.ExecDialog(), IDOK);
    // Enter ends the dialog by way of the default button, so the record is written just as after a
    // click on OK.
    EXPECT_EQ(QByteArray(record.Name), "Enter");
  }
  {
    TModalDriver driver;
    driver.Dialog().Focus(3).Key(Qt::Key_Return);  // a focused push button takes Enter itself
    TRecordDialog dialog(&record);
    // The result is 3 and not IDOK, although OK is still the template's default button.
    EXPECT_EQ(dialog.ExecDialog(), 3);
  }
  TModalDriver driver;
  driver.Dialog().Key(Qt::Key_Escape);
  TRecordDialog dialog(&record);
  EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);
}

TEST(Dialog, RadioButtonsAreExclusiveWithinTheirGroupOnlyWhenClicked) {
  using namespace Ctl;
  // The two buttons of a group stand in separate rows, so what makes them exclusive is the group
  // box and not the row.
  const TDialogTemplate tmpl{"Radios",
                             {{GroupBox(-1, "Order", {{RadioButton(101, "DMY")}, {RadioButton(102, "MDY")}}),
                               GroupBox(-1, "Year", {{RadioButton(301, "yyyy")}, {RadioButton(302, "yy")}})},
                              {DefPushButton(IDOK, "OK")}}};
  TDialog dialog(nullptr, tmpl, "RADIOS");
  auto* dmy = new TRadioButton(&dialog, 101);
  auto* mdy = new TRadioButton(&dialog, 102);
  auto* yyyy = new TRadioButton(&dialog, 301);
  new TRadioButton(&dialog, 302);
  std::vector<int> states;
  TModalDriver driver;
  driver.Dialog()
      .Do([&](TDialog&) {
        dmy->Check();
        mdy->Check();  // set by the program: both on
        yyyy->Check();
        // The states are read inside the script, because the press on 101 that follows clears 102
        // again.
        states = {dmy->GetCheck(), mdy->GetCheck()};
      })
      .Press(101)
      .Press(101)  // clicking the one that is on keeps it on
      .Press(302)
      .Ok();
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(states, (std::vector<int>{1, 1}));
  EXPECT_EQ(dmy->GetCheck(), 1);
  // Only the click on 101 cleared this one; Check had left both on.
  EXPECT_EQ(mdy->GetCheck(), 0);
  // Check had turned 301 on, and the click on 302 turned it off without touching the group
  // "Order".
  EXPECT_EQ(yyyy->GetCheck(), 0);
  EXPECT_EQ(dialog.IsDlgButtonChecked(302), 1);
}

TEST(Dialog, ControlsNotifyTheirDialog) {
  TRecord record = Filled();
  TModalDriver driver;
  // Button 3 comes last because it closes the dialog; a step after it would find no dialog.
  driver.Dialog().Press(201).Type(101, "!").Press(3);
  TRecordDialog dialog(&record);
  EXPECT_EQ(dialog.ExecDialog(), 3);
  const auto& seen = dialog.Commands;
  // The list is searched rather than compared as a whole, so other notifications may stand between
  // these.
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair{201, BN_CLICKED}), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair{101, EN_CHANGE}), seen.end());
  // Nothing may be reported after the command that closed the dialog.
  EXPECT_EQ(seen.back(), (std::pair{3, BN_CLICKED}));
}

namespace {

// The style is added to Multiline; 0 leaves a multi-line edit in which plain Enter goes to the
// default button.
TDialogTemplate TextTemplate(unsigned style) {
  using namespace Ctl;
  return TDialogTemplate{"Text Field",
                         {{Edit(101, Multiline | style)}, {DefPushButton(IDOK, "Ok"), PushButton(IDCANCEL, "Cancel")}}};
}

}  // namespace

TEST(Dialog, MultiLineEditLeavesEnterToOkUnlessItWantsReturn) {
  for (const bool wantReturn : {false, true}) {
    TDialog dialog(nullptr, TextTemplate(wantReturn ? Ctl::WantReturn : 0u), "TEXT");
    auto* edit = new TEdit(&dialog, 101, 1023);
    TModalDriver driver;
    // Ctrl+Enter breaks the line in both variants. The script is held by reference so that its
    // last step can depend on the variant.
    TDialogScript& script = driver.Dialog().Type(101, "ab").Key(Qt::Key_Return, Qt::ControlModifier).Keys("cd");
    script.Key(Qt::Key_Return);
    // With WantReturn the plain Enter was only another line break, so the dialog is still open and
    // needs its OK. Without it, Enter has already closed the dialog, and a further step would be
    // one too many.
    if (wantReturn) script.Ok();
    EXPECT_EQ(dialog.ExecDialog(), IDOK);
    EXPECT_EQ(edit->GetText(), wantReturn ? "ab\r\ncd\r\n" : "ab\r\ncd");
  }
}

TEST(Dialog, MultiLineLimitCountsLineBreaksAsTwo) {
  TDialog dialog(nullptr, TextTemplate(0), "TEXT");
  // Length 8 leaves room for 7 characters besides the zero. "ab" takes 2, the line break 2 and
  // "cdx" 3; y, z and the pasted text find no room.
  auto* edit = new TEdit(&dialog, 101, 8);
  TModalDriver driver;
  driver.Dialog().Type(101, "ab").Key(Qt::Key_Return, Qt::ControlModifier).Keys("cdxyz").Paste(101, "more").Ok();
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(edit->GetText(), "ab\r\ncdx");
}

TEST(Dialog, EditTakesOneCharacterFewerThanItsLength) {
  using namespace Ctl;
  TDialog dialog(nullptr, TDialogTemplate{"Text", {{Edit(101)}, {DefPushButton(IDOK, "Ok")}}}, "TEXT");
  // The length includes the closing zero, so of the 1023 characters typed the last is refused and
  // 1022 stay.
  auto* edit = new TEdit(&dialog, 101, 1023);
  TModalDriver driver;
  driver.Dialog().Type(101, QString(1023, 'x')).Ok();
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(edit->GetText().size(), 1022);
}

TEST(ListControls, SortedListsAndSelectionByPrefix) {
  using namespace Ctl;
  // Only the combo box is Sorted; the list box keeps the order of adding, which shows the two
  // behaviours side by side.
  const TDialogTemplate tmpl{
      "Lists", {{ComboBox(401, DropDownList | Sorted), ListBox(101, Notify)}, {DefPushButton(IDOK, "OK")}}};
  struct TListsDialog : TDialog {
    explicit TListsDialog(const TDialogTemplate& t) : TDialog(nullptr, t, "LISTS") {
      Combo = new TComboBox(this, 401, 80);
      List = new TListBox(this, 101);
    }
    void OnCommand(int id, int code) override {
      Commands.emplace_back(id, code);
      TDialog::OnCommand(id, code);
    }
    TComboBox* Combo;
    TListBox* List;
    std::vector<std::pair<int, int>> Commands;
  } dialog(tmpl);
  // Sorting ignores case and gives Avery 5160, avery J8160, Avery L7160, Zweckform. The lower-case
  // entry lands between two capitalised ones, where a sort by character code would put it last.
  for (const char* name : {"Avery L7160", "avery J8160", "Zweckform", "Avery 5160"}) dialog.Combo->AddString(name);
  for (const char* field : {"one", "two", "three"}) dialog.List->AddString(field);
  EXPECT_EQ(dialog.Combo->GetSelIndex(), -1);
  EXPECT_EQ(dialog.Combo->GetString(0), "Avery 5160");
  EXPECT_EQ(dialog.Combo->GetString(1), "avery J8160");
  EXPECT_EQ(dialog.Combo->GetString(3), "Zweckform");
  EXPECT_EQ(dialog.List->GetString(2), "three");  // unsorted: in the order added
  // The prefix also matches without regard to case; "AVERY L" passes over 0 and 1 and finds Avery
  // L7160 at 2.
  EXPECT_EQ(dialog.Combo->SetSelString("AVERY L"), 2);
  EXPECT_EQ(dialog.Combo->GetText(), "Avery L7160");
  // The search starts behind index 2: Zweckform at 3 does not match, then it goes on from the top
  // and finds 0.
  EXPECT_EQ(dialog.Combo->SetSelString("avery", 2), 0);  // searching on from 2 wraps round
  EXPECT_EQ(dialog.Combo->SetSelString("Nothing"), -1);
  EXPECT_TRUE(dialog.Commands.empty());  // the program's own changes notify nobody

  TModalDriver driver;
  driver.Dialog().Select(401, "Zweckform").Select(101, 1).Ok();
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  EXPECT_EQ(dialog.Combo->GetText(), "Zweckform");
  EXPECT_EQ(dialog.List->GetSelString(), "two");
  // The very first entry has to be the script's combo selection, since filling the lists and
  // selecting from code left Commands empty.
  EXPECT_EQ(dialog.Commands.front(), (std::pair{401, CBN_SELCHANGE}));
  EXPECT_NE(std::find(dialog.Commands.begin(), dialog.Commands.end(), std::pair{101, LBN_SELCHANGE}),
            dialog.Commands.end());
}

TEST(DialogTemplate, RegisteredByNameWithoutRegardToCase) {
  using namespace Ctl;
  // The template is given as a function that builds it, under a name in capitals that the dialog
  // below asks for in mixed case.
  RegisterDialogTemplate("TESTGRID", [] {
    return TDialogTemplate{"Define Grid", {{LText("Horizontal"), Edit(101)}, {DefPushButton(IDOK, "OK")}}};
  });
  TDialog dialog(nullptr, "TestGrid");
  new TEdit(&dialog, 101, 9);
  EXPECT_TRUE(dialog.IsValid());
  EXPECT_EQ(dialog.windowTitle(), "Define Grid");
  // The dialog keeps the name as it was asked for, not as it was registered.
  EXPECT_EQ(dialog.TemplateName(), "TestGrid");
}
