// Handing a document to the desktop: the private copy (its folder, rights and name) and the
// opener, which gets the file as one argument and no shell.
#include "platform/desktop/OleTempFile.h"

#include "platform/desktop/Opener.h"
#include "support/TestDesktop.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mask 07777 keeps the permission bits with setuid, setgid and sticky, and drops the file
// type. A path that stat cannot read gives 0, which matches neither mode expected below.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST(OleTempFile, APrivateCopyInAFolderOfItsOwnThatGoesWithIt) {
  // Both paths live outside the block, so they can still be looked up after the copy is destroyed
  // at its end.
  QString folder, file;
  {
    const TOleTempFile copy("PNG bytes", "logo.png", "png");
    ASSERT_TRUE(copy.IsValid()) << copy.Why().toStdString();
    file = copy.FileName();
    folder = QFileInfo(file).absolutePath();
    EXPECT_EQ("logo.png", QFileInfo(file).fileName());
    // The file is for its owner to read and write; the folder also has the search bit, without
    // which the owner could not reach the file inside. The comparison is exact, so an extra bit
    // fails as well as a missing one.
    EXPECT_EQ(0600u, ModeOf(file));
    EXPECT_EQ(0700u, ModeOf(folder));
    QByteArray back;
    ASSERT_TRUE(copy.ReadBack(&back));
    EXPECT_EQ("PNG bytes", back);
  }
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(OleTempFile, NamesFromALabelFileCannotLeaveTheFolder) {
  struct TCase {
    const char* base;
    const char* extension;
    const char* expected;
  };
  // A backslash separates folders as a slash does, and leading dots and dashes go, so "-rf" cannot
  // pass for an option. The extension is added only when the name lacks it, compared without case:
  // LOGO.BMP stays as it is, while "../../.bashrc" is cut to "bashrc" and becomes "bashrc.txt".
  // When nothing is left of the name, "Object" stands in. The extension is cut down too: "../x"
  // adds just ".x".
  const TCase cases[] = {
      {"logo.png", "png", "logo.png"},
      {"C:\\LABELS\\LOGO.BMP", "bmp", "LOGO.BMP"},
      {"../../.bashrc", "txt", "bashrc.txt"},
      {"/etc/passwd", "txt", "passwd.txt"},
      {"-rf", "odt", "rf.odt"},
      {"", "svg", "Object.svg"},
      {"..", "", "Object"},
      {"a\nb", "txt", "a_b.txt"},
      {"Object", "../x", "Object.x"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.expected, TOleTempFile::SafeFileName(c.base, c.extension).toStdString()) << c.base;
}

TEST(OleTempFile, OnlyPlainFilesOfAPlausibleSizeAreReadBack) {
  TTestDesktop desktop;
  QByteArray data;
  QString why;
  desktop.Write("plain.txt", "text");
  EXPECT_TRUE(ReadDocument(desktop.Path("plain.txt"), &data, &why));
  EXPECT_EQ("text", data);
  EXPECT_FALSE(ReadDocument(desktop.Path("data"), &data, &why));  // a folder
  // The owner has the right to read this pipe, so the refusal cannot come from its permissions.
  ASSERT_EQ(0, ::mkfifo(desktop.Path("pipe").toLocal8Bit().constData(), 0600));
  EXPECT_FALSE(ReadDocument(desktop.Path("pipe"), &data, &why));  // would wait for a writer for ever
  EXPECT_FALSE(ReadDocument("/dev/zero", &data, &why));           // would never end
  EXPECT_FALSE(ReadDocument(desktop.Path("missing"), &data, &why));
  EXPECT_FALSE(why.isEmpty());
}

TEST(Opener, TheFileIsItsOneArgumentWhateverItsName) {
  TTestDesktop desktop;
  // A shell would split this name at the blanks and the semicolon and run the touch; a name passed
  // on as it stands does neither.
  const QString name = "my logo; $(touch gotcha) 'x'.png";
  desktop.Write(name, "picture");
  QString why;
  ASSERT_TRUE(OpenWithDefaultApp(desktop.Path(name), &why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  // The record holds the arguments one to a line and then their count, so count=1 shows that the
  // blanks did not split the name.
  EXPECT_EQ((desktop.Path(name) + "\ncount=1").toStdString(), desktop.Opened()[0].toStdString());
  EXPECT_EQ("picture", desktop.OpenedBytes());
  // A touch run by a shell would leave its file in whatever folder was current, so both likely
  // folders are searched.
  EXPECT_FALSE(QFileInfo::exists("gotcha"));
  EXPECT_FALSE(QFileInfo::exists(desktop.Path("gotcha")));
}

TEST(Opener, ARelativeNameGoesAsAnAbsolutePath) {
  TTestDesktop desktop;
  // Passed on as it is, "-n" would look like an option to the opener; an absolute path starts with
  // a slash.
  desktop.Write("-n", "dash");
  const QString saved = QDir::currentPath();
  QDir::setCurrent(desktop.Path(""));
  const bool opened = OpenWithDefaultApp("-n");
  // The current folder belongs to the whole process. It is put back before the first ASSERT, which
  // leaves the test at once on failure and would strand later tests in this folder.
  QDir::setCurrent(saved);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_EQ((desktop.Path("-n") + "\ncount=1").toStdString(), desktop.Opened()[0].toStdString());
}

TEST(Opener, AMissingFileOrProgramIsSaidPlainly) {
  TTestDesktop desktop;
  QString why;
  EXPECT_FALSE(OpenWithDefaultApp(desktop.Path("missing.png"), &why));
  EXPECT_TRUE(why.contains("does not exist")) << why.toStdString();
  // This file exists, so the refusal that follows can only be about the program.
  desktop.Write("here.png", "x");
  SetOpenerCommand("no-such-opener-program");
  EXPECT_FALSE(OpenWithDefaultApp(desktop.Path("here.png"), &why));
  EXPECT_TRUE(why.contains("no-such-opener-program")) << why.toStdString();
}

// No TTestDesktop is made here: the expectation holds only if a command set by an earlier test in
// the same process has been undone.
TEST(Opener, TheDesktopsOwnOpenerUnlessSet) { EXPECT_EQ("xdg-open", OpenerCommand().toStdString()); }

TEST(Opener, TheKindsEditorItselfRunsNotTheOpenerNorAViewer) {
  TTestDesktop desktop;
  // The viewer is the chosen program for PNG, yet the paint program has to win, because only its
  // categories are those of an editor.
  desktop.App("viewer.desktop", {"image/png"}, "Categories=Graphics;Viewer;\n");
  desktop.Choose("image/png", "viewer.desktop");
  desktop.Editor("paint.desktop", {"image/png"}, "--edit %F --title=\"%% done\"", "Graphics;RasterGraphics;");
  const QString name = "logo; $(touch gotcha).png";
  desktop.Write(name, "picture");
  QString why;
  ASSERT_TRUE(OpenWithEditor(desktop.Path(name), "image/png", &why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  // %F became the path as one argument despite its blanks, %% became a single percent sign, and
  // the quotes held "--title=% done" together: three arguments in all.
  EXPECT_EQ(("--edit\n" + desktop.Path(name) + "\n--title=% done\ncount=3").toStdString(),
            desktop.Opened()[0].toStdString());
  EXPECT_FALSE(QFileInfo::exists(desktop.Path("gotcha")));
}

TEST(Opener, AKindWithoutAnEditorGoesToTheOpener) {
  TTestDesktop desktop;
  // The one program set up for plain text has the category Viewer, which does not make it an
  // editor, so the opener gets the file.
  desktop.Editor("broken.desktop", {"text/plain"}, "%f", "Viewer;");
  desktop.Write("notes.txt", "text");
  ASSERT_TRUE(OpenWithEditor(desktop.Path("notes.txt"), "text/plain"));
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_EQ((desktop.Path("notes.txt") + "\ncount=1").toStdString(), desktop.Opened()[0].toStdString());
  QString why;
  EXPECT_FALSE(OpenWithEditor(desktop.Path("gone.txt"), "text/plain", &why));
  EXPECT_TRUE(why.contains("does not exist")) << why.toStdString();
}
