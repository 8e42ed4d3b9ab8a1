// The file, colour and font dialogs: through the driver, and the real ones closed from a timer.
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ColorDialog.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/FontDialog.h"
#include "platform/windows/ModalDriver.h"
#include "support/EnvVar.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"
#include "support/UndrivenModal.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The brackets are part of the name shown to the user; the pattern itself is passed separately.
const QString LabelFilter = "Tagwright Files(*.TWL)";

// Bold, italic, the escapement and the pitch are all set to something, so that a field lost on the
// way through a dialog shows up in a comparison.
TLogFont Arial() {
  TLogFont font;
  font.lfHeight = -21;
  font.lfWeight = FW_BOLD;
  font.lfItalic = 1;
  font.lfEscapement = 900;
  font.lfCharSet = 0;
  font.lfPitchAndFamily = 0x22;
  font.SetFaceName("Arial");
  return font;
}

// Call this before opening the dialog: the call that opens it blocks, and the timer fires inside
// the dialog's own event loop. If the active modal window is of another type, the assertion leaves
// only this lambda, so act does not run and the dialog is not closed by it.
template <class TDialogType, class TFn>
void WhenShown(TFn act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<TDialogType*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

}  // namespace

TEST(FileDialog, DriverSeesTheRequestAndTheDefaultExtensionIsAdded) {
  TTempFolder folder;
  TModalDriver driver;
  // The driver answers in place of a dialog and has to exist before FileDialog is called. Its name
  // has no extension, which lets the default one be seen.
  driver.FileName(folder.Path("sheet"));
  QString name;
  ASSERT_TRUE(FileDialog(nullptr, TFileDialogMode::Save, name, LabelFilter, "*.TWL", "twl", "Save Label"));
  EXPECT_EQ(name, folder.Path("sheet.twl"));
  const TModalRecord asked = driver.Asked(TModalKind::SaveFile).at(0);
  EXPECT_EQ(asked.Caption, "Save Label");
  EXPECT_EQ(asked.FileName, "*.twl");  // the name box starts with "*." and the extension
  EXPECT_EQ(asked.FilterName, LabelFilter);
  EXPECT_EQ(asked.FilterPattern, "*.TWL");
  EXPECT_EQ(asked.DefaultExt, "twl");
}

TEST(FileDialog, OpenNeedsAnExistingFile) {
  TTempFolder folder;
  folder.WriteAll("data.csv", "1,2\r\n");
  {
    // This driver ends with its block, before the next one is created for the failing case.
    TModalDriver driver;
    driver.FileName(folder.Path("data.csv"));
    // What the variable holds on entry is the name the dialog starts with, here "*.*"; on success
    // the chosen path replaces it.
    QString name = "*.*";
    ASSERT_TRUE(FileDialog(nullptr, TFileDialogMode::Open, name, "All Files(*.*)", "*.*", "", "Locate Import File"));
    EXPECT_EQ(name, folder.Path("data.csv"));
    EXPECT_EQ(driver.Asked(TModalKind::OpenFile).at(0).FileName, "*.*");
  }
  // Answering with a file that does not exist is reported as a problem. It is collected here so
  // that its text can be checked.
  TCapturedModalProblems captured;
  TModalDriver driver;
  driver.FileName(folder.Path("missing.twl"));
  QString name;
  EXPECT_FALSE(FileDialog(nullptr, TFileDialogMode::Open, name, LabelFilter, "*.TWL", "twl", "Load Label"));
  // A refused answer must leave the caller's name as it was.
  EXPECT_TRUE(name.isEmpty());
  ASSERT_EQ(captured.Problems().size(), 1);
  EXPECT_TRUE(captured.Problems()[0].contains("missing.twl does not exist"));
}

TEST(FileDialog, NamesAndFiltersAsTheRealDialogTakesThem) {
  EXPECT_EQ(CompleteFileName("/labels/sheet", "twl"), "/labels/sheet.twl");
  // An extension that is already there is kept, even when it differs from the default.
  EXPECT_EQ(CompleteFileName("/labels/sheet.old", "twl"), "/labels/sheet.old");
  EXPECT_EQ(CompleteFileName("/labels/sheet", ""), "/labels/sheet");
  // A name without a folder is completed from the current folder when CompleteFileName is called
  // on its own.
  EXPECT_EQ(CompleteFileName("sheet", "bmp"), QDir::current().absoluteFilePath("sheet.bmp"));
  // Qt reads the patterns from the last pair of brackets, so the pattern is added there even if
  // the name already shows one.
  EXPECT_EQ(QtFileFilter(LabelFilter, "*.TWL"), "Tagwright Files(*.TWL) (*.TWL)");
  EXPECT_EQ(QtFileFilter("All Files(*.*)", "*.*"), "All Files(*.*) (*)");  // every file, dot or not
}

TEST(FileDialog, RealDialogGivesTheChosenPath) {
  TTempFolder folder;
  folder.WriteAll("old.twl", "x");
  // While this object lives, the real dialogs open. Each one then needs a WhenShown set up
  // beforehand, or it would wait for a user.
  TRealModalDialogs real;
  QString title;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    dialog->selectFile(folder.Path("new"));
    // QFileDialog's accept is protected, so it is invoked by name as a slot.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QString name;
  ASSERT_TRUE(FileDialog(nullptr, TFileDialogMode::Save, name, LabelFilter, "*.TWL", "twl", "Save Label"));
  EXPECT_EQ(title, "Save Label");
  EXPECT_EQ(name, folder.Path("new.twl"));

  // Cancelling returns false and leaves the name, here the pattern "*.twl", unchanged.
  WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  QString unchanged = "*.twl";
  EXPECT_FALSE(FileDialog(nullptr, TFileDialogMode::Open, unchanged, LabelFilter, "*.TWL", "twl", "Load Label"));
  EXPECT_EQ(unchanged, "*.twl");
}

namespace {

// A home of its own and a settings file of its own, for where the file dialogs start.
class FileDialogFolders : public ::testing::Test {
protected:
  // The settings object is shared by the whole program, so its file name is saved here and put
  // back in TearDown; otherwise later tests would use a file in a deleted folder.
  void SetUp() override {
    Saved = ProgramFiles().IniFileName;
    ProgramFiles().IniFileName = Dir.Path("TAGWRITE.INI");
    QDir().mkpath(Home());
  }
  void TearDown() override { ProgramFiles().IniFileName = Saved; }
  QString Home() const { return Dir.Path("home"); }
  // Where the next dialog of the kind started, confirmed with name (or cancelled when null).
  QString StartedIn(TFileDialogMode mode, const QString& ext, const QString& title, const QString& name = QString()) {
    // A new driver for each call means its log holds this request alone, so the first entry is the
    // one wanted.
    TModalDriver driver;
    // The test is for null, not for empty: leaving the argument out gives a null string and
    // cancels the dialog.
    if (name.isNull())
      driver.Cancel();
    else
      driver.FileName(name);
    QString chosen;
    FileDialog(nullptr, mode, chosen, "Files", ext.isEmpty() ? "*.*" : "*." + ext, ext, title);
    // Kept for tests that look at the resulting path as well as the starting folder; it is empty
    // after a cancelled dialog.
    Chosen = chosen;
    return driver.Log().at(0).Folder;
  }

  // Dir has to stay the first member: the two environment variables below are initialised from its
  // path, and members are built in the order they are declared.
  TTempFolder Dir;
  TEnvVar HomeVar{"HOME", Dir.Path("home")};
  TEnvVar Xdg{"XDG_CONFIG_HOME", Dir.Path("home/.config")};
  QString Saved;
  QString Chosen;
};

}  // namespace

TEST_F(FileDialogFolders, EachKindStartsWhereItWasLastUsedAndNeverInTheWorkingFolder) {
  // The second folder name has a blank and Chinese characters, to show that a remembered folder
  // survives being stored and read again.
  const QString labels = Dir.Path("labels"), pictures = Dir.Path("pictures 标签");
  for (const QString& folder : {labels, pictures}) QDir().mkpath(folder);
  const auto Save = TFileDialogMode::Save;
  const auto Open = TFileDialogMode::Open;
  // If the working folder were the home folder, the checks below could not tell the two apart.
  ASSERT_NE(QDir::currentPath(), Home());
  // The first time: home, or the documents folder once there is one.
  EXPECT_EQ(StartedIn(Open, "twl", "Load Label"), Home());
  // The folder appears after the first request was cancelled. As nothing was remembered then, the
  // next request is free to choose it.
  QDir().mkpath(Home() + "/Documents");
  EXPECT_EQ(StartedIn(Open, "twl", "Load Label"), Home() + "/Documents");
  // A name typed without a folder is taken in the folder the dialog shows.
  StartedIn(Save, "twl", "Save Label", "sheet");
  EXPECT_EQ(Chosen, Home() + "/Documents/sheet.twl");
  // Confirming a name with a full path makes its folder the one remembered for twl files, in place
  // of Documents.
  StartedIn(Save, "twl", "Save Label", labels + "/shop");
  struct TCase {
    TFileDialogMode Mode;
    const char* Ext;
    const char* Title;
    QString Expected;
  };
  QFile(labels + "/shop.twl").open(QIODevice::WriteOnly);
  StartedIn(Save, "bmp", "Picture", pictures + "/logo.bmp");
  // Only twl and bmp have been confirmed so far, so the metafile and the import file still start
  // in Documents.
  const TCase cases[] = {
      {Open, "twl", "Load Label", labels},  // open and save of a kind share their folder
      {Save, "TWL", "Save Label", labels},  // the extension in any case
      {Open, "bmp", "Picture", pictures},   // a name outside Windows-1252 comes back whole
      {Open, "wmf", "Metafile", Home() + "/Documents"},
      {Open, "", "Locate Import File", Home() + "/Documents"},  // no extension: the title names the kind
  };
  for (const TCase& c : cases) EXPECT_EQ(StartedIn(c.Mode, c.Ext, c.Title), c.Expected) << c.Title;
  // Cancelling remembers nothing; a folder that has gone is not offered.
  EXPECT_EQ(StartedIn(Open, "twl", "Load Label"), labels);
  // The bmp folder is still the remembered one but no longer exists, so the dialog falls back to
  // Documents.
  QDir(pictures).removeRecursively();
  EXPECT_EQ(StartedIn(Open, "bmp", "Picture"), Home() + "/Documents");
}

TEST_F(FileDialogFolders, TheRealDialogShowsTheFolderItStartsIn) {
  // The folder is first remembered through the driver, then the real dialog is opened to see that
  // it uses it. The file is placed outside home, so that the default folder would not pass.
  StartedIn(TFileDialogMode::Save, "twl", "Save Label", Dir.Path("sheet"));
  TRealModalDialogs real;
  QString shown;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    shown = dialog->directory().absolutePath();
    dialog->reject();
  });
  QString name;
  EXPECT_FALSE(FileDialog(nullptr, TFileDialogMode::Open, name, LabelFilter, "*.TWL", "twl", "Load Label"));
  // Both sides go through QDir, so a trailing slash in the path makes no difference.
  EXPECT_EQ(shown, QDir(Dir.Path("")).absolutePath());
}

TEST(FileDialog, SeveralFileTypesAreOfferedTheFirstChosen) {
  TTempFolder folder;
  folder.WriteAll("logo.png", "x");
  const std::vector<TFileFilter> filters{{"Pictures", "*.png;*.PNG"}, {"BitMaps (*.BMP)", "*.BMP"}};
  TRealModalDialogs real;
  QStringList offered;
  QString chosen;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    offered = dialog->nameFilters();
    chosen = dialog->selectedNameFilter();
    dialog->selectFile(folder.Path("logo.png"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QString name;
  ASSERT_TRUE(FileDialog(nullptr, TFileDialogMode::Open, name, filters, "bmp", "Add Graphic"));
  // The chosen name has its own extension, so the default "bmp" is not added.
  EXPECT_EQ(name, folder.Path("logo.png"));
  // Patterns separated by semicolons are turned into the blanks that Qt expects between them.
  EXPECT_EQ(offered, (QStringList{"Pictures (*.png *.PNG)", "BitMaps (*.BMP) (*.BMP)"}));
  EXPECT_TRUE(chosen.startsWith("Pictures")) << chosen.toStdString();

  // The driver sees the whole list; the first is the request's filter.
  TModalDriver driver;
  driver.Cancel();
  EXPECT_FALSE(FileDialog(nullptr, TFileDialogMode::Open, name, filters, "bmp", "Add Graphic"));
  const TModalRecord asked = driver.Asked(TModalKind::OpenFile).at(0);
  EXPECT_EQ(asked.Filters, offered);
  EXPECT_EQ(asked.FilterName, "Pictures");
  EXPECT_EQ(asked.FilterPattern, "*.png;*.PNG");
}

TEST(ColorDialog, StartsAtTheColourBeingChangedWithoutOldCustomColours) {
  {
    TModalDriver driver;
    driver.Color(RGB(255, 0, 0));
    TColorRef color = RGB(1, 2, 3);
    ASSERT_TRUE(ChooseColor(nullptr, color));
    // A colour value keeps red in its lowest byte, so RGB(255, 0, 0) is 0x0000FF.
    EXPECT_EQ(color, 0x0000FFu);
    EXPECT_EQ(driver.Asked(TModalKind::Color).at(0).Color, RGB(1, 2, 3));
  }
  TRealModalDialogs real;
  // Qt keeps custom colours for the whole program, not for one dialog. A red one is planted here,
  // and the check inside the dialog shows that it was removed before opening.
  QColorDialog::setCustomColor(0, Qt::red);
  QColor shown, custom;
  WhenShown<QColorDialog>([&](QColorDialog* dialog) {
    // Both values are read before the colour is changed, so they show the state in which the
    // dialog opened.
    shown = dialog->currentColor();
    custom = QColorDialog::customColor(0);
    dialog->setCurrentColor(QColor(0, 128, 255));
    dialog->accept();
  });
  TColorRef color = RGB(9, 9, 9);
  ASSERT_TRUE(ChooseColor(nullptr, color));
  EXPECT_EQ(shown, QColor(9, 9, 9));
  EXPECT_NE(custom, QColor(Qt::red));
  EXPECT_EQ(color, RGB(0, 128, 255));
}

TEST(FontDialog, LogFontMapsToPointsAndBack) {
  const TLogFont arial = Arial();
  const QFont font = FontFromLogFont(arial, 96);
  // At 96 dpi, 21 pixels are 21 * 72 / 96 = 15.75 points, so the size has to be kept as a
  // fraction.
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.75);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_TRUE(font.italic());
  TLogFont back = arial;
  // Height and weight are cleared first, so the values checked below can only come from the font.
  back.lfHeight = 0;
  back.lfWeight = 0;
  LogFontFromFont(font, 96, back);
  EXPECT_EQ(back.lfHeight, -21);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_EQ(back.lfEscapement, 900);  // not the dialog's business
  EXPECT_EQ(back.lfPitchAndFamily, 0x22);

  QFont underlined("Liberation Serif");
  underlined.setPointSize(12);
  underlined.setUnderline(true);
  underlined.setStrikeOut(true);
  LogFontFromFont(underlined, 96, back);
  // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels, negative because it is a character height.
  EXPECT_EQ(back.lfHeight, -16);
  EXPECT_EQ(back.lfUnderline, 1);
  EXPECT_EQ(back.lfStrikeOut, 1);
  // The structure still had italic set from the first conversion, so a font without it must clear
  // the field, not just leave it alone.
  EXPECT_EQ(back.lfItalic, 0);
  EXPECT_EQ(back.FaceName(), "Liberation Serif");
}

TEST(FontDialog, DriverAnswersFontAndColour) {
  TModalDriver driver;
  TLogFont chosen = Arial();
  chosen.lfUnderline = 1;
  // One answer is queued for each of the two ChooseFont calls below.
  driver.Font(chosen, RGB(0, 0, 255)).Font(chosen, RGB(0, 0, 255));
  TLogFont font = Arial();
  TColorRef color = RGB(0, 0, 0);
  ASSERT_TRUE(ChooseFont(nullptr, font, color, true));
  EXPECT_EQ(font, chosen);
  EXPECT_EQ(color, RGB(0, 0, 255));
  TColorRef untouched = RGB(1, 1, 1);
  // The driver offers blue here too, but with effects off the colour must not reach the caller.
  ASSERT_TRUE(ChooseFont(nullptr, font, untouched, false));
  EXPECT_EQ(untouched, RGB(1, 1, 1));  // no colour offered without effects
  const TModalRecord asked = driver.Asked(TModalKind::Font).at(0);
  // The record holds the font as it was on entry; the variable itself has been overwritten by the
  // answer since.
  EXPECT_EQ(asked.Font, Arial());
  EXPECT_EQ(asked.Color, RGB(0, 0, 0));
  EXPECT_TRUE(asked.Effects);
}

TEST(FontDialog, RealDialogConfirmedUnchangedKeepsFontAndColour) {
  TRealModalDialogs real;
  // Asking for the base class QDialog accepts whichever dialog class ChooseFont opens.
  WhenShown<QDialog>([](QDialog* dialog) { dialog->accept(); });
  TLogFont font = Arial();
  TColorRef color = RGB(1, 2, 3);  // no standard colour: kept as it is
  ASSERT_TRUE(ChooseFont(nullptr, font, color, true));
  EXPECT_EQ(font, Arial());  // the face stays "Arial", though this system shows its stand-in
  EXPECT_EQ(color, RGB(1, 2, 3));
}
