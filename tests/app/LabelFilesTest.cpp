// Opening and saving label files from the main window when something is wrong: the message names
// the file and says why, no empty window is left behind, a stock that is gone keeps the label's
// objects in view, and File, Open Recent.
#include "document/LabFile.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelTypes.h"

#include <QDir>
#include <QFileInfo>

#include "app/FrameFixture.h"
#include "support/DiskFull.h"
#include "support/OrdinaryUser.h"

namespace {

// Expects exactly one message box and gives its text. The count check does not end the test, so
// with no box at all the empty string stands in for front() of an empty vector, and the caller's
// own comparison can go on and fail too.
QString OnlyMessage(const TModalDriver& driver) {
  const std::vector<TModalRecord> asked = driver.Asked(TModalKind::MessageBox);
  EXPECT_EQ(asked.size(), 1u);
  return asked.empty() ? QString() : asked.front().Text;
}

}  // namespace

TEST_F(FrameTest, AFileThatDoesNotOpenIsNamedWithTheReasonAndLeavesNoWindow) {
  Dir.WriteAll("letter.twl", "Dear Sir,\nplease find enclosed\n");
  Dir.WriteAll("empty.twl", "");
  // A folder under a label's name: the path exists, but there is no file content to read.
  QDir(Dir.Path("")).mkdir("folder.twl");
  auto frame = Start();
  // A real label, cut short.
  const QString whole = Dir.Path("whole.twl");
  ASSERT_TRUE(frame->ActiveLabWindow()->SaveToFile(whole));
  QFile file(whole);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The first 40 bytes of a real label, so what is there begins properly and then stops. That is
  // told differently from letter.twl, whose bytes were never a label.
  Dir.WriteAll("cut.twl", file.readAll().left(40));
  struct TCase {
    const char* Name;
    const char* Reason;
  };
  // The folder's reason is empty because contains("") is true for every text, so for that case
  // only the opening words with the path are checked.
  const TCase cases[] = {{"letter.twl", "it is not a Tagwright label file"},
                         {"empty.twl", "it is damaged or cut short"},
                         {"cut.twl", "it is damaged or cut short"},
                         {"nosuch.twl", "the file does not exist"},
                         {"folder.twl", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const size_t before = frame->LabWindows().size();
    // A new driver for each case, so that OnlyMessage counts the boxes of this case alone.
    TModalDriver driver;
    driver.MessageBox(IDOK);
    EXPECT_EQ(frame->OpenLabWindow(Dir.Path(c.Name)), nullptr);
    // Lets events still queued by the failed open run before the windows are counted.
    QCoreApplication::processEvents();
    const QString text = OnlyMessage(driver);
    EXPECT_TRUE(text.startsWith(QString("Unable to load label file %1: ").arg(Dir.Path(c.Name)))) << text.toStdString();
    EXPECT_TRUE(text.contains(c.Reason)) << text.toStdString();
    EXPECT_EQ(frame->LabWindows().size(), before);
  }
}

TEST_F(FrameTest, ACommandLineFileThatIsNotThereIsToldAndANewLabelOpens) {
  // Made before Start, because the message comes while the frame is starting with the missing
  // file, and an answer must be waiting by then.
  TModalDriver driver;
  driver.MessageBox(IDOK);
  auto frame = Start(Dir.Path("nosuch.twl"));
  EXPECT_EQ(OnlyMessage(driver),
            QString("Unable to load label file %1: the file does not exist.").arg(Dir.Path("nosuch.twl")));
  ASSERT_EQ(frame->LabWindows().size(), 1u);
  EXPECT_EQ(frame->LabWindows().front()->windowTitle(), "Untitled");
}

TEST_F(FrameTest, ASaveThatFailsSaysWhyInWordsAndTheOldFileStays) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  QDir(Dir.Path("")).mkdir("locked");
  const QString other = Dir.Path("locked/other.twl");
  MakeReadOnlyFolder(Dir.Path("locked"));
  // In a child process as an ordinary user, whom the folder's permissions hold back.
  EXPECT_EQ(
      0, RunAsOrdinaryUser([&] {
        // The driver is made and read inside the child, since what it records there does not reach
        // the parent's memory. Only the exit status comes back, so the checks are folded into 0
        // for right and 1 for wrong.
        TModalDriver driver;
        driver.MessageBox(IDOK);
        const bool failed = !window->SaveToFile(other);
        const std::vector<TModalRecord> asked = driver.Asked(TModalKind::MessageBox);
        return failed && asked.size() == 1 &&
                       asked[0].Text ==
                           QString("Unable to save label file %1: you have no permission to write there.").arg(other)
                   ? 0
                   : 1;
      }));
  MakeWritableAgain(Dir.Path("locked"));
  // Naming the canvas as parent is enough to make each rectangle a part of the label. They make
  // the file large enough to meet the limit set below.
  for (int i = 0; i < 200; ++i) new TRectangleObject(window->Canvas.get());
  {
    TModalDriver driver;
    driver.MessageBox(IDOK);
    TDiskFull full(600);
    // Without the limit in force the save would succeed, and the checks after it would fail for a
    // misleading reason.
    ASSERT_TRUE(full.Active());
    EXPECT_FALSE(window->SaveToFile(Dir.Path("full.twl")));
    EXPECT_EQ(OnlyMessage(driver),
              QString("Unable to save label file %1: the disk is full.").arg(Dir.Path("full.twl")));
  }
  // The part written before the disk filled must not stay behind under the label's name.
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("full.twl")));
}

TEST_F(FrameTest, ALabelWhoseStockIsGoneKeepsEveryObjectInViewWhenTheChoiceIsCancelled) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  // The largest stock there is, an object at its far corner, saved under a name nobody defines.
  TLabelType* largest = nullptr;
  // Compares by area and passes over null entries. The comparison is strict, so of two equally
  // large stocks the earlier one is kept.
  for (int i = 0; i < LabelTypeCount(); ++i)
    if (TLabelType* type = LabelTypeAt(i);
        type && (!largest || type->LabelWidth * type->LabelHeight > largest->LabelWidth * largest->LabelHeight))
      largest = type;
  // If the first stock were also the largest, a label opened on it would have the same room and
  // the object would fit without any help.
  ASSERT_TRUE(largest && largest != FirstLabelType());
  window->LabelType = largest;
  // Comes after the stock is set and before the size is read, so that ClientWidth and ClientHeight
  // are those of the largest stock.
  window->Canvas->Reposition();
  auto* shape = new TRectangleObject(window->Canvas.get());
  window->Canvas->AddObject(shape);
  const QSize label(window->Canvas->ClientWidth(), window->Canvas->ClientHeight());
  // The shape ends 10 short of both far edges: on a label of 400 by 300 it would start at 360, 270
  // and end at 390, 290. On a smaller stock that place may lie outside the label.
  shape->MoveWindow(int16_t(label.width() - 40), int16_t(label.height() - 30), 30, 20);
  // Only the name that goes into the file changes; the drawing keeps the largest stock's size.
  window->Canvas->LabelTypeName = "Discontinued 9999";
  int16_t status = WriteLabelFile(Dir.Path("old.twl"), *window->Canvas);
  ASSERT_EQ(status, stOk);

  TModalDriver driver;
  // The answers follow the order of the questions: the stock was not found, choose another, and,
  // after Cancel, a message naming the stock taken instead.
  driver.MessageBox(IDOK);
  driver.Dialog("LABSEL").Cancel();
  driver.MessageBox(IDOK);
  TLabWindow* opened = frame->OpenLabWindow(Dir.Path("old.twl"));
  ASSERT_TRUE(opened);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  const std::vector<TModalRecord> asked = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Text, "Definition of original label type Discontinued 9999 not found");
  EXPECT_TRUE(asked[1].Text.contains(opened->LabelType->Name)) << asked[1].Text.toStdString();
  const QRect drawing(0, 0, opened->Canvas->ClientWidth(), opened->Canvas->ClientHeight());
  // The area is read from the opened window, so the check holds whatever stock was taken.
  // QRect::contains wants the whole object inside, not just a corner.
  for (int i = 0; i < opened->Canvas->ChildCount(); ++i) {
    auto* obj = dynamic_cast<TLabObjWindow*>(opened->Canvas->ChildAt(i));
    ASSERT_TRUE(obj);
    EXPECT_TRUE(drawing.contains(obj->Area())) << obj->Area().x() << "," << obj->Area().y();
  }
}

TEST_F(FrameTest, OpenRecentListsTheFilesLastOpenedOrSavedAndOpensThem) {
  auto frame = Start();
  const QString a = Dir.Path("a.twl"), b = Dir.Path("b.twl");
  ASSERT_TRUE(frame->ActiveLabWindow()->SaveToFile(a));
  ASSERT_TRUE(frame->NewLabWindow()->SaveToFile(b));
  QMenu* recent = frame->RecentFilesMenu();
  ASSERT_TRUE(recent);
  // No menu is shown here, so the signal that fills it is sent by hand.
  emit recent->aboutToShow();
  QStringList items;
  for (QAction* action : recent->actions()) items << action->text();
  // Last saved comes first, so b stands before a. The empty text is the separator.
  EXPECT_EQ(items, (QStringList{"&1 " + b, "&2 " + a, "", "&Clear List"}));

  // A file gone since is told and leaves the list.
  CloseAll(*frame);
  QFile::remove(b);
  TModalDriver driver;
  driver.MessageBox(IDOK);
  recent->actions().at(0)->trigger();
  EXPECT_TRUE(frame->LabWindows().empty());
  // The menu has not been filled again since b failed, so a is still at index 1.
  recent->actions().at(1)->trigger();
  ASSERT_EQ(frame->LabWindows().size(), 1u);
  EXPECT_EQ(frame->LabWindows().front()->windowTitle(), a);
  emit recent->aboutToShow();
  EXPECT_EQ(recent->actions().at(0)->text(), "&1 " + a);
  // One file, the separator and Clear List.
  EXPECT_EQ(recent->actions().size(), 3);
}
