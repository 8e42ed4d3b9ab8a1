// Label files through the label window: Save and Save As, the question before closing, files
// that cannot be written or read, a label type that is no longer defined, and a label that
// comes back byte for byte.
#include "document/LabFile.h"
#include "document/LabelFixture.h"
#include "objects/CircleObject.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "stream/BufStream.h"
#include "support/DiskFull.h"
#include "support/TempFolder.h"

#include <QFile>

namespace {

// Saves, closes and loads label files through the window and checks the file, the title, the
// modified flag and the messages on the way. Answers to dialogs and boxes are queued in Driver
// before the call that asks, in the order the window will ask. The files live in Folder.
// SavedLabel writes a label from the fixture's own window and NewWindow supplies a second window
// to load it into, so nothing left in the first can hide a loss. TearDown fails a test if the
// driver has a problem to report.
class LabWindowFile : public TLabelFixture {
protected:
  void TearDown() override {
    // Read first, because the next line destroys the driver and its report with it.
    EXPECT_TRUE(Driver->Problems().isEmpty()) << Driver->Problems().join("\n").toStdString();
    Driver.reset();
    TLabelFixture::TearDown();
  }
  static std::unique_ptr<TLabWindow> NewWindow() {
    auto window = std::make_unique<TLabWindow>();
    window->resize(400, 300);
    window->SetupWindow();
    return window;
  }
  // A label with two shapes, nothing selected, saved as name.
  QString SavedLabel(const QString& name = "label.twl") {
    // The shapes are added to what the label already holds: the test that puts a text in first
    // ends up with three objects.
    Add<TRectangleObject>();
    Add<TCircleObject>()->MoveWindow(10, 20, 60, 40);
    Canvas().DeselectAll();
    const QString path = Folder.Path(name);
    EXPECT_TRUE(Window->SaveToFile(path));
    return path;
  }
  std::vector<TModalRecord> Boxes() const { return Driver->Asked(TModalKind::MessageBox); }

  TTempFolder Folder;
  std::unique_ptr<TModalDriver> Driver = std::make_unique<TModalDriver>();
};

}  // namespace

TEST_F(LabWindowFile, SavingAnUntitledLabelAsksForAName) {
  Add<TRectangleObject>();
  const QString path = Folder.Path("first.twl");
  Driver->FileName(path);
  Window->Command(cmSave);
  const std::vector<TModalRecord> asked = Driver->Asked(TModalKind::SaveFile);
  ASSERT_EQ(1u, asked.size());
  EXPECT_EQ("Save Label", asked[0].Caption);
  EXPECT_EQ("Tagwright Files(*.TWL)", asked[0].FilterName);
  EXPECT_EQ("*.TWL", asked[0].FilterPattern);
  EXPECT_EQ("twl", asked[0].DefaultExt);
  EXPECT_EQ(Window.get(), asked[0].Owner);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(path, Window->FileName);
  EXPECT_EQ(path, Window->windowTitle());
  EXPECT_FALSE(Window->Modified);
  // Saving also sets the mark, so Revert has the saved label to return to.
  EXPECT_TRUE(Window->MarkSnapshot);

  // Titled: Save writes the same file without asking.
  Add<TRectangleObject>();
  // With the file gone, finding it again proves that the second Save wrote it.
  QFile::remove(path);
  Window->Command(cmSave);
  EXPECT_EQ(1u, Driver->Asked(TModalKind::SaveFile).size());
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(Window->Modified);
}

TEST_F(LabWindowFile, CancellingSaveAsSavesNothing) {
  Add<TRectangleObject>();
  Driver->Cancel();
  Window->Command(cmSave);
  EXPECT_TRUE(Window->Modified);
  EXPECT_TRUE(Window->FileName.isNull());
  EXPECT_EQ("Untitled", Window->windowTitle());
  EXPECT_FALSE(Window->MarkSnapshot);
  // Not even a partly written or temporary file remains in the folder.
  EXPECT_TRUE(QDir(Folder.Path("")).entryList(QDir::Files).isEmpty());
}

TEST_F(LabWindowFile, AChangedLabelAsksBeforeClosing) {
  EXPECT_TRUE(Window->CanClose());  // unchanged: no question
  EXPECT_TRUE(Boxes().empty());

  Add<TRectangleObject>();
  // Two answers for the two calls: Cancel keeps the window open, No lets it close without saving.
  Driver->MessageBox(IDCANCEL).MessageBox(IDNO);
  EXPECT_FALSE(Window->CanClose());
  EXPECT_TRUE(Window->CanClose());
  const std::vector<TModalRecord> boxes = Boxes();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ("Label has been modified - do you want to save before closing?", boxes[0].Text);
  EXPECT_EQ("Untitled", boxes[0].Caption);
  EXPECT_EQ(MB_YESNOCANCEL | MB_ICONQUESTION, boxes[0].Flags);
  EXPECT_EQ(Window.get(), boxes[0].Owner);
  // Agreeing leaves the label alone: the main window may still refuse to close.
  EXPECT_EQ(1, Canvas().ChildCount());

  // Yes, then the file dialog cancelled: the window stays.
  Driver->MessageBox(IDYES).Cancel();
  EXPECT_FALSE(Window->CanClose());
  EXPECT_TRUE(Window->Modified);

  // Yes and a name: saved, then it may close; the question names the file from then on.
  const QString path = Folder.Path("closing.twl");
  Driver->MessageBox(IDYES).FileName(path);
  EXPECT_TRUE(Window->CanClose());
  EXPECT_TRUE(QFile::exists(path));
  Add<TRectangleObject>();
  Driver->MessageBox(IDCANCEL);
  EXPECT_FALSE(Window->CanClose());
  EXPECT_EQ(path, Boxes().back().Caption);
}

TEST_F(LabWindowFile, AFailedSaveKeepsTheOldFileAndTheWindowAsItWas) {
  const QString path = SavedLabel();
  const QByteArray before = Folder.ReadAll("label.twl");
  // The forty extra rectangles make the new file outgrow the old one by more than the 100 bytes
  // that the limit below allows on top of the old size, so the write breaks off part way rather
  // than at the start.
  for (int i = 0; i < 40; ++i) Add<TRectangleObject>();
  {
    TDiskFull full(before.size() + 100);
    // If the limit could not be set up, the save would succeed and the test would say nothing
    // about a full disk.
    ASSERT_TRUE(full.Active());
    Driver->MessageBox(IDOK);
    EXPECT_FALSE(Window->SaveToFile(path));
  }
  // No folder to create the file in.
  Driver->MessageBox(IDOK);
  EXPECT_FALSE(Window->SaveToFile(Folder.Path("missing/label.twl")));

  const std::vector<TModalRecord> boxes = Boxes();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(QString("Unable to save label file %1: the disk is full.").arg(path), boxes[0].Text);
  EXPECT_EQ(QString("Unable to save label file %1: the folder does not exist.").arg(Folder.Path("missing/label.twl")),
            boxes[1].Text);
  EXPECT_EQ("Error", boxes[0].Caption);
  EXPECT_EQ(MB_OK | MB_ICONHAND, boxes[0].Flags);
  EXPECT_EQ(nullptr, boxes[0].Owner);
  // The old file is intact byte for byte, so a save may not overwrite it before the new contents
  // are complete.
  EXPECT_EQ(before, Folder.ReadAll("label.twl"));
  EXPECT_TRUE(Window->Modified);
  EXPECT_EQ(path, Window->FileName);
  EXPECT_EQ(path, Window->windowTitle());
}

TEST_F(LabWindowFile, ALabelSavedAndOpenedAgainSavesTheSameBytes) {
  // An accented letter, so that text outside plain ASCII is part of the round trip.
  Driver->Dialog("TEXT").Retype(101, "Caf\u00e9 ends").Ok();
  Window->Command(cmAddText);
  const QString path = SavedLabel();
  auto window = NewWindow();
  EXPECT_TRUE(window->LoadFromFile(path));
  EXPECT_EQ(3, window->Canvas->ChildCount());
  EXPECT_EQ(path, window->FileName);
  EXPECT_EQ(path, window->windowTitle());
  EXPECT_FALSE(window->Modified);
  EXPECT_TRUE(window->MarkSnapshot);
  // Loading sets the mark but is no step to undo.
  EXPECT_FALSE(window->CanUndo());
  EXPECT_EQ(nullptr, window->Canvas->Selected);
  ASSERT_TRUE(window->SaveToFile(Folder.Path("again.twl")));
  // Comparing whole files also catches a field that no other check looks at.
  EXPECT_EQ(Folder.ReadAll("label.twl"), Folder.ReadAll("again.twl"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LabWindowFile, RevertReturnsToTheLoadedLabel) {
  const QString path = SavedLabel();
  auto window = NewWindow();
  ASSERT_TRUE(window->LoadFromFile(path));
  const QByteArray loaded = Record(window->Canvas.get());
  // Twice, because a revert must leave the mark in place for the next one.
  for (int round = 0; round < 2; ++round) {
    auto* added = new TRectangleObject(window->Canvas.get());
    window->Canvas->AddObject(added);
    // The object just added is the selected one, so this moves it and leaves the loaded shapes
    // alone.
    window->Canvas->Selected->MoveWindow(0, 0, 30, 30);
    window->Command(cmRevert);
    EXPECT_EQ(2, window->Canvas->ChildCount());
    EXPECT_EQ(loaded, Record(window->Canvas.get()));
    EXPECT_FALSE(window->Modified);  // the label is the file's again
  }
}

TEST_F(LabWindowFile, AFileThatCannotBeReadLeavesAnEmptyLabel) {
  const QString path = SavedLabel();
  const QByteArray whole = Folder.ReadAll("label.twl");
  // The start is intact and only the last three bytes are missing, so the load has read a good
  // part before it fails.
  Folder.WriteAll("short.twl", whole.left(whole.size() - 3));
  // The length of 20 is the 19 characters of the literal and its closing zero.
  Folder.WriteAll("garbage.twl", QByteArray("\x39\x30 not a label file", 20));
  Folder.WriteAll("empty.twl", QByteArray());
  const std::pair<const char*, const char*> cases[] = {{"short.twl", "it is damaged or cut short"},
                                                       {"garbage.twl", "it is not a Tagwright label file"},
                                                       {"empty.twl", "it is damaged or cut short"},
                                                       {"missing.twl", "the file does not exist"}};
  for (const auto& [name, reason] : cases) {
    auto window = NewWindow();
    Driver->MessageBox(IDOK);
    EXPECT_FALSE(window->LoadFromFile(Folder.Path(name))) << name;
    const TModalRecord box = Boxes().back();
    EXPECT_EQ(QString("Unable to load label file %1: %2.").arg(Folder.Path(name), reason), box.Text) << name;
    EXPECT_EQ("Error", box.Caption);
    EXPECT_EQ(MB_OK | MB_ICONHAND, box.Flags);
    EXPECT_EQ(nullptr, box.Owner);
    // A failed load must still leave a canvas with a window, ready for use. The lines below reach
    // through this pointer, hence the assertion.
    ASSERT_TRUE(window->Canvas) << name;
    EXPECT_EQ(0, window->Canvas->ChildCount()) << name;
    EXPECT_TRUE(window->Canvas->HasWindow());
    EXPECT_EQ(240, window->Canvas->PixelWidth);
    EXPECT_EQ("Untitled", window->windowTitle()) << name;
    EXPECT_TRUE(window->FileName.isNull()) << name;
    EXPECT_FALSE(window->Modified) << name;
  }
  EXPECT_EQ(whole, Folder.ReadAll("label.twl"));
}

TEST_F(LabWindowFile, ALabelTypeNoLongerDefinedFallsBackToOneThatHoldsItAndSaysSo) {
  const QString path = SavedLabel();
  // The file's type, "Address 63.5 x 38.1", is deleted; the wide one is left.
  DeleteLabelType(0);
  ASSERT_EQ(1, LabelTypeCount());
  auto window = NewWindow();
  // The answers follow the order in which the load asks: the missing definition is reported, the
  // selection dialog is cancelled, and the substitute type is announced.
  Driver->MessageBox(IDOK);
  Driver->Dialog("LABSEL").Cancel();
  Driver->MessageBox(IDOK);
  EXPECT_TRUE(window->LoadFromFile(path));
  const std::vector<TModalRecord> boxes = Boxes();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ("The label is shown on label type Wide 105.8 x 50 until you select another one.", boxes[1].Text);
  EXPECT_EQ("Definition of original label type Address 63.5 x 38.1 not found", boxes[0].Text);
  EXPECT_EQ("Error", boxes[0].Caption);
  EXPECT_EQ(MB_OK | MB_ICONHAND, boxes[0].Flags);
  EXPECT_EQ(window.get(), boxes[0].Owner);
  EXPECT_EQ(1u, Driver->Asked(TModalKind::Dialog).size());
  EXPECT_EQ(LabelTypeAt(0), window->LabelType);
  EXPECT_EQ(400, window->Canvas->PixelWidth);
  EXPECT_EQ("Wide 105.8 x 50", window->Canvas->LabelTypeName);
  EXPECT_EQ(2, window->Canvas->ChildCount());
  EXPECT_EQ(path, window->windowTitle());
  // Showing the label on a substitute type is not a change to it, so closing the window would not
  // ask to save.
  EXPECT_FALSE(window->Modified);
}

TEST(LabFile, ReadsOnlyACanvasRecord) {
  TTempFolder folder;
  // A readable record of another type is no label.
  folder.WriteAll("collection.twl", QByteArray::fromHex("3200"
                                                        "0000"
                                                        "0a00"
                                                        "0500"));
  // Starts as stOk, so the error found below was set by the reader.
  int16_t status = stOk;
  EXPECT_EQ(nullptr, ReadLabelFile(folder.Path("collection.twl"), status));
  EXPECT_NE(stOk, status);
  EXPECT_EQ(nullptr, ReadLabelFile(folder.Path("none.twl"), status));
  // A missing file has to give this particular status, while for the wrong type of record anything
  // but stOk will do.
  EXPECT_EQ(stInitError, status);
}
