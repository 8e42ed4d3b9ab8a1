// Multi-level Undo and Redo: the history's limits, and the label window stepping back and forth
// through its changes, each state exactly as it was saved.
#include "document/EditFixture.h"
#include "document/LabFile.h"
#include "document/UndoHistory.h"
#include "objects/Commands.h"
#include "platform/desktop/Clipboard.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "support/TempFolder.h"

#include <QSet>

namespace {

// The letter repeats after 26 states, so the number at the end keeps them distinct: State(1) is
// eight b's and "1", State(27) eight b's and "27". The digits come on top of size, so State(31,
// 100000) holds 100002 bytes.
QByteArray State(int n, int size = 8) { return QByteArray(size, char('a' + n % 26)) + QByteArray::number(n); }

class Undo : public TEditFixture {
protected:
  // The label as Save writes it, with nothing selected (the file records the selection frame),
  // leaving the window's own file, mark and history alone.
  QByteArray Saved(const QString& name) {
    // Only this one object is remembered and selected again. The move and size commands between
    // two saves need it, as they act on the selection.
    TLabObjWindow* selected = Canvas().Selected;
    Window->Command(cmDeselectAll);
    EXPECT_EQ(WriteLabelFile(Folder.Path(name), Canvas()), stOk);
    if (selected) Canvas().Select(selected);
    return Folder.ReadAll(name);
  }

  TTempFolder Folder;
};

}  // namespace

TEST(UndoHistory, StepsBackAndForthAndANewChangeDropsWhatWasUndone) {
  TUndoHistory history;
  history.Reset(State(0));
  EXPECT_FALSE(history.Record(State(0)));  // no change, no step
  EXPECT_TRUE(history.Undo().isNull());
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(history.Record(State(i)));
  EXPECT_EQ(history.Undo(), State(2));
  EXPECT_EQ(history.Undo(), State(1));
  // Two undos led from 3 to 1, so this redo returns to 2 and leaves just state 3 ahead. Recording
  // 9 then replaces 3, and the next undo gives 2.
  EXPECT_EQ(history.Redo(), State(2));
  EXPECT_EQ(history.RedoSteps(), 1);
  history.Record(State(9));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), State(2));
  EXPECT_EQ(history.Undo(), State(1));
  EXPECT_EQ(history.Undo(), State(0));
  EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, KeepsItsStepsWithinTheLimitsOldestFirst) {
  struct TCase {
    const char* What;
    int Changes;
    int StateSize;
    int MaxSteps;
    qsizetype MaxBytes;
    int Kept;
  };
  // The present state counts towards the bytes. In the third row, 8 steps need 9 states, about
  // 900,000 bytes, while a ninth step would bring a tenth state and pass 1,000,000.
  const TCase cases[] = {
      {"the program's limits, small labels", 250, 2000, TUndoHistory::MaxSteps, TUndoHistory::MaxBytes, 200},
      {"fewer changes than the limit", 150, 2000, TUndoHistory::MaxSteps, TUndoHistory::MaxBytes, 150},
      {"large labels: the memory bound", 40, 100000, 200, 1000000, 8},
      {"one state above the bound: the last step stays", 5, 3000000, 200, 1000000, 1},
  };
  for (const TCase& c : cases) {
    TUndoHistory history(c.MaxSteps, c.MaxBytes);
    history.Reset(State(0, c.StateSize));
    for (int i = 1; i <= c.Changes; ++i) history.Record(State(i, c.StateSize));
    EXPECT_EQ(history.UndoSteps(), c.Kept) << c.What;
    // A single step is kept even when its states exceed the bound, as in the last row with
    // 3,000,001 bytes a state, so the byte check applies only above one step.
    if (c.Kept > 1) {
      EXPECT_LE(history.Bytes(), c.MaxBytes) << c.What;
    }
    // The newest steps are the ones kept.
    for (int i = c.Changes - 1; i >= c.Changes - c.Kept; --i)
      EXPECT_EQ(history.Undo(), State(i, c.StateSize)) << c.What;
    EXPECT_FALSE(history.CanUndo()) << c.What;
  }
  EXPECT_GE(TUndoHistory::MaxSteps, 100);
}

TEST_F(Undo, TenChangesGoBackOneByOneToTheFilesTheyWereAndRedoBringsThemAgain) {
  // Each change is one command; copying is none, so Copy and Paste make one change.
  const std::vector<std::vector<int>> changes = {
      {cmAddRectangle}, {cmMoveRight},     {cmSizeDown},  {cmAddEllipse}, {cmMoveLeft},
      {cmSizeUp},       {cmCopy, cmPaste}, {cmAddSquare}, {cmMoveUp},     {cmLockAll},
  };
  // The label before any change comes first, so states[i] is the file after change i, and undoing
  // change i must give states[i - 1].
  std::vector<QByteArray> states{Saved("0.twl")};
  for (size_t i = 0; i < changes.size(); ++i) {
    for (int command : changes[i]) Window->Command(command);
    states.push_back(Saved(QString("%1.twl").arg(i + 1)));
  }
  // If two neighbouring states were equal, an undo that did nothing would pass unnoticed below.
  EXPECT_EQ(QSet<QByteArray>(states.begin(), states.end()).size(), 11) << "every change changed the file";
  for (int i = 10; i > 0; --i) {
    ASSERT_TRUE(Window->CanUndo()) << i;
    Window->Command(cmUndo);
    // Saving deselects and reselects between the steps. That must neither record a step nor drop
    // the undone ones, or the redo loop would fail.
    EXPECT_EQ(Saved("undone.twl"), states[size_t(i - 1)]) << "undoing change " << i;
  }
  EXPECT_FALSE(Window->CanUndo());
  for (int i = 1; i <= 10; ++i) {
    ASSERT_TRUE(Window->CanRedo()) << i;
    Window->Command(cmRedo);
    EXPECT_EQ(Saved("redone.twl"), states[size_t(i)]) << "redoing change " << i;
  }
  EXPECT_FALSE(Window->CanRedo());
}

TEST_F(Undo, AHundredAndFiftyMovesAreUndoneToTheFirst) {
  Window->Command(cmAddRectangle);
  const QRect start = Child(0)->Area();
  // Even turns move right and odd ones down, 75 of each, hence the translation by (75, 75).
  for (int i = 0; i < 150; ++i) Window->Command(i % 2 ? cmMoveDown : cmMoveRight);
  EXPECT_EQ(start.translated(75, 75), Child(0)->Area());
  for (int i = 0; i < 150; ++i) Window->Command(cmUndo);
  EXPECT_EQ(start, Child(0)->Area());
  // Moves are not merged into one step, so the 151st undo is the one that takes back adding the
  // rectangle.
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
}

TEST_F(Undo, MarkAndRevertKeepTheirMeaningAndARevertCanBeUndone) {
  Window->Command(cmAddRectangle);
  Window->Command(cmMark);
  const QByteArray marked = Saved("marked.twl");
  Window->Command(cmAddCircle);
  Window->Command(cmMoveRight);
  const QByteArray changed = Saved("changed.twl");
  for (int round = 0; round < 2; ++round) {
    Window->Command(cmRevert);
    EXPECT_EQ(Saved("reverted.twl"), marked) << round;
  }
  Window->Command(cmUndo);  // the second revert found nothing to change
  EXPECT_EQ(Saved("undone.twl"), changed);
  Window->Command(cmRedo);
  EXPECT_EQ(Saved("redone.twl"), marked);
}

TEST_F(Undo, UndoingBackToTheSavedLabelLeavesItUnchanged) {
  Window->Command(cmAddRectangle);
  ASSERT_TRUE(Window->SaveToFile(Folder.Path("one.twl")));
  Window->Command(cmMoveRight);
  EXPECT_TRUE(Window->Modified);
  Window->Command(cmUndo);
  EXPECT_FALSE(Window->Modified);
  // This goes back past the save to the empty label, which differs from the file, so the label
  // counts as modified again.
  Window->Command(cmUndo);
  EXPECT_TRUE(Window->Modified);
  // A label loaded starts with nothing to undo.
  ASSERT_TRUE(Window->LoadFromFile(Folder.Path("one.twl")));
  EXPECT_FALSE(Window->CanUndo() || Window->CanRedo());
  EXPECT_FALSE(Frame.Enabled(cmUndo));
}

TEST_F(Undo, ChoosingALabelTypeIsNoStep) {
  Window->Command(cmAddRectangle);
  // The answers are queued first because the dialog opens and closes within the command that
  // follows.
  Driver.Dialog("LABSEL").Select(401, "Wide 105.8 x 50").Press(IDOK);
  Window->Command(cmSelectLabelType);
  // The undo passes over the choice of type and removes the rectangle, while the new type stays.
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_EQ(LabelTypeAt(1), Window->LabelType);
  // 105.8 mm at 96 pixels per inch is 399.9, rounded to 400.
  EXPECT_EQ(400, Canvas().PixelWidth);
  EXPECT_FALSE(Window->CanUndo());
}
