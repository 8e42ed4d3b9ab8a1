// The canvas: size and place, its record, selection with undo, adding and deleting objects.
#include "document/FrameServices.h"
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/CircleObject.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "objects/SquareObject.h"
#include "platform/desktop/ProgramFiles.h"
#include "stream/BufStream.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QPushButton>
#include <map>

namespace {

// Checks the canvas's place and size, the bytes of its record, and what selecting, adding,
// deleting and undoing do to it. Records are written and read through the fixture's helpers, or
// through a real file where whole labels are compared. Commands go through the window, which keeps
// the snapshots for Undo and Revert. Restoring a snapshot or reloading creates the objects anew,
// so tests fetch them from the canvas again and don't keep pointers across it. Hex turns spaced
// hex digits into the bytes a record is compared with.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The speed bar and status line as the canvas drives them.
class TFrameSpy : public TFrameServices {
public:
  // Registers itself for the whole process, and the destructor takes it out again, so no call can
  // reach a spy that is gone.
  TFrameSpy() { SetFrameServices(this); }
  ~TFrameSpy() override { SetFrameServices(nullptr); }
  void SetStatusText(const QString& text) override { Status = text; }
  void EnableButton(int command, bool enable) override { Buttons[command] = enable; }
  int NextUntitledCount() override { return 1; }

  QString Status;
  std::map<int, bool> Buttons;
};

using PasteWindow = TLabelFixture;

}  // namespace

TEST_F(PasteWindow, TakesItsSizeFromTheLabelTypeAndCentresItself) {
  // 63.5 mm are 2.5 inches and 38.1 mm are 1.5, at 96 pixels each: 240 x 144.
  EXPECT_EQ(240, Canvas().PixelWidth);
  EXPECT_EQ(144, Canvas().PixelHeight);
  EXPECT_EQ(QStringLiteral("Address 63.5 x 38.1"), Canvas().LabelTypeName);
  // (400 - 240 + 15) div 2, (300 - 144 + 15) div 2
  EXPECT_EQ(QRect(87, 85, 240, 144), QRect(Canvas().Attr.X, Canvas().Attr.Y, Canvas().Attr.W, Canvas().Attr.H));
  // The view widget is placed just where the canvas says it is.
  EXPECT_EQ(QRect(87, 85, 240, 144), Window->View()->geometry());

  // The button belongs to its parent widget, the window's client, so it isn't deleted here.
  Window->UnitsButton = new QPushButton(Window->Client());
  Canvas().Reposition();
  // 68 + 19 = 87 and 66 + 19 = 85: the button ends where the canvas begins, in the corner above
  // and to the left of it.
  EXPECT_EQ(QRect(68, 66, 19, 19), Window->UnitsButton->geometry());
}

TEST_F(PasteWindow, InchLabelsAndMissingLabelTypes) {
  // The last argument, false, makes the sizes inches: 2.625 x 96 = 252 and 1 x 96 = 96.
  Window->LabelType = new TLabelType("Inch", 3, 10, 2.625, 1, 0.5, 0.19, 0.125, 0, QString(), false);
  Canvas().Reposition();
  EXPECT_EQ(252, Canvas().PixelWidth);
  EXPECT_EQ(96, Canvas().PixelHeight);
  // The test made this label type and deletes it itself. The pointer is cleared before the next
  // Reposition, which would read it.
  delete Window->LabelType;

  Window->LabelType = nullptr;
  Canvas().Reposition();
  EXPECT_EQ(500, Canvas().PixelWidth);
  EXPECT_EQ(250, Canvas().PixelHeight);
  EXPECT_EQ(QStringLiteral("Inch"), Canvas().LabelTypeName);  // the last name known stays
}

TEST_F(PasteWindow, NeverCloserToTheCornerThanTheRulersAllow) {
  // Smaller than the label, so centring would give a negative position and the lower limit applies
  // instead.
  Window->resize(100, 80);
  Canvas().Reposition();
  EXPECT_EQ(25, Canvas().Attr.X);
  EXPECT_EQ(25, Canvas().Attr.Y);
  // Without rulers only a small margin is kept, 5 pixels in place of 25.
  Window->ShowRulers = false;
  Canvas().Reposition();
  EXPECT_EQ(5, Canvas().Attr.X);
  EXPECT_EQ(5, Canvas().Attr.Y);
}

TEST_F(PasteWindow, RecordOfAnEmptyLabel) {
  // A file name is set so that the record holds more than default texts.
  Canvas().Import.FileName = "C:\\DATA\\ADDR.TXT";
  // Numbers are stored low byte first, so F0 00 is the width 240 and 57 00 the position 87. A text
  // has its length in front: 13 00 for the 19 characters of the label type's name, 10 00 for the
  // 16 of the file name.
  const QByteArray record = Record(&Canvas());
  // Window record: type, Status, Flags, CreateOrder, no children, title " ", style, ex style,
  // rectangle, param, id, no scroller; then version 4 and the canvas's fields.
  const QByteArray expected =
      Hex("D1 07  00 00  04  00 00  00 00  01 00 20  00 00 80 54  00 00 00 00  57 00 55 00 F0 00 90 00  00 00 00 00"
          "  00 00  00 00"
          "  04 00  F0 00  90 00  13 00") +
      QByteArray("Address 63.5 x 38.1") + Hex("10 00") + QByteArray("C:\\DATA\\ADDR.TXT") +
      Hex("01 00 2C  01 00 22  00 00  01 00  00 00");
  EXPECT_EQ(expected.toHex(' '), record.toHex(' '));
}

TEST_F(PasteWindow, OlderRecordsLoadWithTheDefaults) {
  // The window's part is the same in all cases; only the canvas's fields after it vary.
  const QByteArray window =
      Hex("D1 07  00 00  04  00 00  00 00  01 00 20  00 00 80 54  00 00 00 00  00 00 00 00 F0 00 90 00"
          "  00 00 00 00  00 00  00 00");
  struct TCase {
    const char* Fields;
    QString FileName, Separator, Quote;
    uint16_t Ignore, Ascii, Dbase;
  };
  // Each version adds fields at the end: 0 has the size and the type name, 1 adds the file name, 2
  // the separator and quote, 3 the flag for the first record. What a record lacks must come out as
  // the default: comma, double quote, 0, 1, 0. The last case has a version above the one written
  // today and still loads, with its two final flags read from the record.
  const TCase cases[] = {
      {"00 00  F0 00 90 00  01 00 41", QString(), ",", "\"", 0, 1, 0},
      {"01 00  F0 00 90 00  01 00 41  01 00 46", "F", ",", "\"", 0, 1, 0},
      {"02 00  F0 00 90 00  01 00 41  00 00  01 00 3B  01 00 27", QString(), ";", "'", 0, 1, 0},
      {"03 00  F0 00 90 00  01 00 41  00 00  01 00 3B  01 00 27  01 00", QString(), ";", "'", 1, 1, 0},
      {"07 00  F0 00 90 00  01 00 41  00 00  01 00 3B  01 00 27  01 00  00 00  01 00", QString(), ";", "'", 1, 0, 1},
  };
  for (const TCase& c : cases) {
    int16_t status = stOk;
    // The window part and the fields together make one complete record.
    auto canvas = FromRecord<TPasteWindow>(window + Hex(c.Fields), &status);
    ASSERT_TRUE(canvas) << c.Fields;
    EXPECT_EQ(stOk, status) << c.Fields;
    EXPECT_EQ(QStringLiteral("A"), canvas->LabelTypeName);
    EXPECT_EQ(c.FileName, canvas->Import.FileName) << c.Fields;
    EXPECT_EQ(c.Separator, canvas->Import.Separator) << c.Fields;
    EXPECT_EQ(c.Quote, canvas->Import.Quote) << c.Fields;
    EXPECT_EQ(c.Ignore, canvas->Import.IgnoreFirstRecord) << c.Fields;
    EXPECT_EQ(c.Ascii, canvas->Import.Ascii) << c.Fields;
    EXPECT_EQ(c.Dbase, canvas->Import.Dbase) << c.Fields;
    // Saved again, it is a version 4 record.
    EXPECT_EQ(Hex("04 00"), Record(canvas.get()).mid(window.size(), 2));
  }
}

TEST_F(PasteWindow, ALabelSavedLoadedAndSavedAgainIsTheSameFile) {
  // Each object differs from a new one in some way, in place, border or lock, so a field lost on
  // the way would show.
  Add<TRectangleObject>()->MoveWindow(3, 4, 50, 40);
  Add<TCircleObject>()->BorderWidth = 7;
  Add<TSquareObject>()->Locked = true;
  Canvas().Import.Separator = ";";
  // Whether the frame is shown is part of an object's record, so both saves have to be made with
  // nothing selected.
  Canvas().DeselectAll();

  TTempFolder folder;
  auto save = [&](const QString& name) {
    TBufStream s(folder.Path(name), stCreate, 512);
    s.Put(Window->Canvas.get());
    // Closed before the status is checked, so that an error in writing out the buffer counts too.
    s.Close();
    ASSERT_EQ(stOk, s.Status);
  };
  save("first.twl");
  {
    TBufStream s(folder.Path("first.twl"), stOpenRead, 512);
    auto canvas = s.GetAs<TPasteWindow>();
    ASSERT_EQ(stOk, s.Status);
    // The window takes over the canvas just read and drops the one the first file was saved from.
    Window->InstallCanvas(std::move(canvas));
    Canvas().DeselectAll();
  }
  save("second.twl");
  // Checked as well as the bytes, since two empty labels would also be equal.
  EXPECT_EQ(3, Canvas().ChildCount());
  EXPECT_EQ(folder.ReadAll("first.twl").toHex(' '), folder.ReadAll("second.twl").toHex(' '));
}

TEST_F(PasteWindow, StackingOrderSurvivesSaveAndLoad) {
  // Added A, B, C; then C to the back: C, A, B from the bottom.
  TLabObjWindow* a = Add<TRectangleObject>();
  TLabObjWindow* b = Add<TRectangleObject>();
  TLabObjWindow* c = Add<TRectangleObject>();
  // The colours serve as name tags: the pointers are useless after the reload, but the colours are
  // saved.
  a->BackColor = 1, b->BackColor = 2, c->BackColor = 3;
  c->Command(cmSendToBack);

  SaveAndReload();
  std::vector<TColorRef> children, stacking;
  // Children come in the order they were added, the stacking order runs from the bottom up. The
  // two differ here, and the record has to keep both.
  for (const auto& child : Canvas().Children()) children.push_back(static_cast<TLabObjWindow*>(child.get())->BackColor);
  for (TWindowsObject* w : Canvas().StackingOrder()) stacking.push_back(static_cast<TLabObjWindow*>(w)->BackColor);
  EXPECT_EQ((std::vector<TColorRef>{1, 2, 3}), children);
  EXPECT_EQ((std::vector<TColorRef>{3, 1, 2}), stacking);
}

TEST_F(PasteWindow, SelectionShowsTheFrameStatusAndButtons) {
  // Must exist before the objects are added, as it only hears of what happens from now on.
  TFrameSpy frame;
  TLabObjWindow* first = Add<TRectangleObject>();
  TLabObjWindow* second = Add<TCircleObject>();
  // Adding the second object moved the selection to it and took the frame off the first.
  EXPECT_EQ(second, Canvas().Selected);
  EXPECT_FALSE(first->FrameShown);
  EXPECT_TRUE(second->FrameShown);
  EXPECT_EQ(QStringLiteral("Circle"), frame.Status);
  // These two buttons are on only while something is selected.
  EXPECT_TRUE(frame.Buttons[305] && frame.Buttons[306]);

  Canvas().Select(nullptr);
  EXPECT_FALSE(second->FrameShown);
  EXPECT_EQ(QString(), frame.Status);
  EXPECT_FALSE(frame.Buttons[305] || frame.Buttons[306]);
}

TEST_F(PasteWindow, SelectingIsNoStepForUndo) {
  // Added by command and not with Add, so that the window takes its undo step by itself.
  Window->Command(cmAddRectangle);
  Window->Command(cmDeselectAll);
  Canvas().Select(Child(0));
  Window->Command(cmDeselectAll);
  // One undo must take back the rectangle. If selecting had been a step, this would only undo that
  // and leave the object.
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
}

TEST_F(PasteWindow, UndoAfterAddingTakesBackOnlyTheLastObject) {
  Window->Command(cmAddSquare);
  Window->Command(cmAddCircle);
  Window->Command(cmUndo);
  EXPECT_EQ(1, Canvas().ChildCount());
  // The circle was selected, but the restored square is not.
  EXPECT_EQ(nullptr, Canvas().Selected);
}

TEST_F(PasteWindow, ANewChangeAfterUndoLeavesNothingToRedo) {
  Window->Command(cmAddRectangle);
  Window->Command(cmAddRoundRect);
  Window->Command(cmUndo);
  // Without something to redo, the check after the next command would prove nothing.
  ASSERT_TRUE(Window->CanRedo());
  Window->Command(cmAddSquare);
  EXPECT_FALSE(Window->CanRedo());
  // With nothing left to redo the command changes nothing.
  Window->Command(cmRedo);
  EXPECT_EQ(2, Canvas().ChildCount());  // the rectangle and the square; the rounded one is gone
}

TEST_F(PasteWindow, AddingSelectsCentresAndMarksModified) {
  Window->Modified = false;
  TLabObjWindow* obj = Add<TRectangleObject>();
  // Area 92 x 92 in a drawing area of 238 x 142: 119 - 50 = 69 and 71 - 50 = 21 for the outer corner.
  EXPECT_EQ(QRect(69, 21, 100, 100), obj->OuterRect());
  // The area lies 4 pixels inside the outer rectangle on every side: 69 + 4 = 73, 21 + 4 = 25 and
  // 100 - 8 = 92.
  EXPECT_EQ(QRect(73, 25, 92, 92), obj->Area());
  EXPECT_TRUE(Window->Modified);
  // The back of the list is the top of the stack.
  EXPECT_EQ(Canvas().StackingOrder().back(), obj);
}

TEST_F(PasteWindow, RestoringASnapshotRecreatesTheObjects) {
  Add<TRectangleObject>();
  Add<TCircleObject>();
  Window->TakeMark();
  // This removes the circle, which was added last and so is the one selected.
  Canvas().DeleteSelected();
  Canvas().DeleteSelected();  // nothing selected any more
  EXPECT_EQ(1, Canvas().ChildCount());
  // Cleared so that the flag found later comes from the revert.
  Window->Modified = false;
  Window->Command(cmRevert);
  EXPECT_EQ(2, Canvas().ChildCount());
  EXPECT_TRUE(Window->Modified);  // objects report their size as their windows are made
  // The mark is kept, so it can be returned to again.
  EXPECT_TRUE(Window->MarkSnapshot);
  // The circle had its frame when the mark was taken; the restored objects come back unselected.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Child(i)->FrameShown);
}

TEST_F(PasteWindow, LockAllAndRemoveAll) {
  Add<TRectangleObject>();
  Add<TSquareObject>();
  // Works on all objects, not just on the selected square.
  Window->Command(cmLockAll);
  EXPECT_TRUE(Child(0)->Locked && Child(1)->Locked);
  Window->Command(cmUnlockAll);
  EXPECT_FALSE(Child(0)->Locked || Child(1)->Locked);
  Canvas().RemoveAllObjects();
  EXPECT_EQ(0, Canvas().ChildCount());
  // The selection must go with the objects, or it would point at a deleted one.
  EXPECT_EQ(nullptr, Canvas().Selected);
}

TEST_F(PasteWindow, ADestroyedSelectionIsForgotten) {
  TLabObjWindow* obj = Add<TRectangleObject>();
  obj->CloseRequest();
  // Events are run so that anything the close request left queued is done before the checks. obj
  // is not to be used after this.
  QCoreApplication::processEvents();
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_EQ(nullptr, Canvas().Selected);
}

namespace {

// Lists what a reader names, as the --dump command sees it: levels and fields.
class TNameList : public TStreamObserver {
public:
  // The level's name goes in front, giving names such as TPasteWindow.version.
  void Field(const char* name, const TFieldValue&) override { Names << Prefix + name; }
  void BeginRecord(const char*, uint16_t typeId) override { Names << QString("record %1").arg(typeId); }
  void EndRecord() override {}
  void NoRecord(const char* name) override { Names << QString("none ") + name; }
  // Replaces the prefix and keeps no stack: fields are named after the level begun last.
  void BeginLevel(const char* name) override { Prefix = QString(name) + "."; }
  void EndLevel() override { Prefix.clear(); }
  void BeginList(const char*) override {}
  void EndList() override {}

  QStringList Names;
  QString Prefix;
};

}  // namespace

TEST_F(PasteWindow, EveryFieldIsReadByItsName) {
  Add<TRectangleObject>();
  TNameList names;
  TGlobalStream s(Record(&Canvas()), GHND, false);
  // Set before reading, as the names are reported while the fields are read. names is declared
  // before the stream and so outlives it.
  s.Observer = &names;
  // The canvas read is dropped at once; only the names reported matter.
  ASSERT_TRUE(s.GetAs<TPasteWindow>());
  // In the order of the record. endsWith below also shows that the objects come before the
  // canvas's own fields and that nothing follows them.
  const QStringList canvas{"TPasteWindow.version",        "TPasteWindow.PixelWidth",
                           "TPasteWindow.PixelHeight",    "TPasteWindow.LabelTypeName",
                           "TPasteWindow.ImportFileName", "TPasteWindow.ImportSeparator",
                           "TPasteWindow.ImportQuote",    "TPasteWindow.IgnoreFirstRecord",
                           "TPasteWindow.ImportAscii",    "TPasteWindow.ImportDbase"};
  // The first entry is looked for separately, because the window's fields stand between the
  // record's start and the object's own.
  const QStringList shape{"record 2011",
                          "TLabObjWindow.version",
                          "TLabObjWindow.FrameShown",
                          "TLabObjWindow.BackColor",
                          "TLabObjWindow.ForeColor",
                          "TLabObjWindow.Description",
                          "TLabObjWindow.FrameStyle",
                          "TLabObjWindow.Locked",
                          "TRectangleObject.reserved",
                          "TRectangleObject.BorderWidth"};
  // Joined with spaces, so that one search checks the names, their order and that nothing comes
  // between them.
  const QString all = names.Names.join(' ');
  EXPECT_TRUE(all.endsWith(canvas.join(' '))) << all.toStdString();
  EXPECT_TRUE(all.contains(shape[0])) << all.toStdString();
  // The object's own fields follow its window record, in this order.
  EXPECT_TRUE(all.contains(shape.mid(1).join(' '))) << all.toStdString();
}
