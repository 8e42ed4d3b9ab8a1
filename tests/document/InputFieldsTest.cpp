// Input and clipboard text fields in a real label window: placed from the Objects commands, asked
// for by the print job through the program's own input dialogs (answered by the modal driver),
// printed on the recording device, and the clipboard field following the clipboard, saved and
// read back.
#include "objects/ClipTextObject.h"
#include "objects/Commands.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/InputRound.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

void CopyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

class InputFieldJob : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    InstallInputDialogs();
    Services.Input = InputDialogs();
  }
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    EXPECT_EQ(Driver.AnswersLeft(), 0u);
    TPrintFixture::TearDown();
  }
  // "position:text ..." for what a sheet shows of a field (empty texts left out).
  QString PrintedBy(const std::vector<TDCCall>& sheet, const TLabObjWindow& field) const {
    QStringList parts;
    for (const TDCCall& call : sheet)
      if (call.Op == "DrawText" && !call.Text.isEmpty()) {
        const int position = PositionAt(field, call.Args[0], -call.Args[1]);
        if (position >= 0) parts << QStringLiteral("%1:%2").arg(position).arg(call.Text);
      }
    return parts.join(' ');
  }
  template <class T>
  T* Added(int command, const char* templateName, const QString& name) {
    Driver.Dialog(templateName).Retype(101, name).Ok();
    Window->Command(command);
    return dynamic_cast<T*>(Canvas().Selected);
  }

  TModalDriver Driver;
  TPrintServices Services;
};

using ClipboardField = TLabelFixture;

}  // namespace

TEST_F(InputFieldJob, EveryCopyOfEveryLabelAsksForItsOwnValueAndPrintsIt) {
  auto* lot = InputField<TUniqueInputObject>("Lot", 10, 60);
  const QStringList typed{"A1", "A2", "A3", "B1", "", "B3"};  // the fifth left empty
  QStringList shown;
  for (const QString& value : typed) {
    TDialogScript& script = Driver.Dialog("UNIQUEI").Do(
        [&](TDialog& d) { shown << d.GetDlgItemText(777).trimmed() + "/" + d.GetDlgItemText(888).trimmed(); });
    if (!value.isEmpty()) script.Type(301, value);
    script.Ok();
  }
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("labels", 2, 0, 3), target, Services), TPrintOutcome::Printed);
  EXPECT_EQ(Driver.Asked(TModalKind::Dialog).size(), 6u);
  // The number shown is the label's, the same for each of its copies.
  EXPECT_EQ(shown, (QStringList{"1/1", "1/1", "1/1", "2/1", "2/1", "2/1"}));
  ASSERT_EQ(target.Sheets.size(), 1u);
  // A copy without a value gets only the field's background.
  EXPECT_EQ(PrintedBy(target.Sheets[0], *lot), "0:A1 1:A2 2:A3 3:B1 5:B3");
  EXPECT_EQ(lot->Text, "Lot");
  EXPECT_EQ(lot->Value, "B3");
}

TEST_F(InputFieldJob, CommonFieldsAddedAsBThenAAreAskedInThatOrderAndPrintOnEveryLabel) {
  auto* b = Added<TCommonInputObject>(cmAddCommonInput, "COMMNAME", "b");
  auto* a = Added<TCommonInputObject>(cmAddCommonInput, "COMMNAME", "a");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->Text, "b");
  a->MoveWindow(10, 60, 80, 30);
  b->MoveWindow(10, 10, 80, 30);
  b->BringWindowToTop();  // the stacking order does not matter, the order of adding does
  QStringList rows;
  Driver.Dialog("COMMONI")
      .Do([&](TDialog& d) {
        for (int id : {201, 202, 203})
          if (!d.GetDlgItem(id)->isHidden()) rows << d.GetDlgItemText(id);
      })
      .Type(301, "for b")
      .Type(302, "for a")
      .Ok();
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("labels", 2), target, Services), TPrintOutcome::Printed);
  EXPECT_EQ(rows, (QStringList{"b", "a"}));
  ASSERT_EQ(target.Sheets.size(), 1u);
  EXPECT_EQ(PrintedBy(target.Sheets[0], *b), "0:for b 1:for b");
  EXPECT_EQ(PrintedBy(target.Sheets[0], *a), "0:for a 1:for a");
}

TEST_F(InputFieldJob, AUniqueFieldIsPlacedFromItsCommandAndCancellingItsDialogEndsTheJob) {
  auto* lot = Added<TUniqueInputObject>(cmAddUniqueInput, "UNIQNAME", "Lot");
  ASSERT_TRUE(lot);
  EXPECT_EQ(lot->MenuId, 110);
  Driver.Dialog("UNIQUEI").Type(301, "L1").Ok();
  Driver.Dialog("UNIQUEI").Type(301, "typed").Cancel();
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("pages", 2), target, Services), TPrintOutcome::Printed);
  ASSERT_EQ(target.Sheets.size(), 1u);
  EXPECT_EQ(PrintedBy(target.Sheets[0], *lot), "0:L1");
  EXPECT_EQ(lot->Value, "");
}

// ---- the clipboard text field

TEST_F(ClipboardField, CopyingTextChangesTheFieldAtOnceAndMarksTheLabelModified) {
  CopyText("first");
  Window->Command(cmAddClipText);
  auto* clip = dynamic_cast<TClipTextObject*>(Canvas().Selected);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Text, "first");
  Window->Modified = false;
  CopyText("second\nline");
  EXPECT_EQ(clip->Text, "second\r\nline");
  EXPECT_TRUE(Window->Modified);
}

TEST_F(ClipboardField, AFieldReadFromAFileShowsTheClipboardsTextAndKeepsMenu108) {
  TTempFolder folder;
  const QString file = folder.Path("CLIP.TWL");
  CopyText("when saved");
  Window->Command(cmAddClipText);
  ASSERT_TRUE(Window->SaveToFile(file));
  EXPECT_TRUE(folder.ReadAll("CLIP.TWL").contains("when saved"));

  CopyText("now on the clipboard");
  ASSERT_TRUE(Window->LoadFromFile(file));
  ASSERT_EQ(Canvas().ChildCount(), 1);
  auto* clip = dynamic_cast<TClipTextObject*>(Child(0));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Text, "now on the clipboard");
  EXPECT_EQ(clip->MenuId, 108);
  EXPECT_FALSE(Window->Modified);  // opening a label is not a change of it

  CopyText("later");
  EXPECT_EQ(clip->Text, "later");
  EXPECT_TRUE(Window->Modified);

  // Read back once more, it follows the clipboard just the same.
  SaveAndReload();
  auto* again = dynamic_cast<TClipTextObject*>(Child(0));
  ASSERT_TRUE(again);
  CopyText("after the reload");
  EXPECT_EQ(again->Text, "after the reload");
}
