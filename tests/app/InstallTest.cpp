// `make install DESTDIR=...`: what a Linux desktop expects of an installed program lands where it
// looks for it, and the desktop's own tools accept it.
#include "document/LabFile.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

// Status stays -1 for a program that did not start, ran too long or crashed, so a check against 0
// fails in those cases too.
struct TRun {
  int Status = -1;
  QString Out;
};

TRun Tool(const QString& program, const QStringList& args,
          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  // Messages on the error channel land in Out as well, so the check that the validator printed
  // nothing covers both channels.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  // False both when the program could not be started and when it still runs after 120000 ms, two
  // minutes. The result is then Status -1 with an empty Out.
  if (!p.waitForFinished(120000)) return {};
  // After a crash the exit code means nothing, so -1 takes its place.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

class Install : public ::testing::Test {
protected:
  // Installs once for the whole suite, and the tests share the tree. A failed install is not
  // reported here, so each test first asserts Installed.Status.
  static void SetUpTestSuite() {
    Dest = std::make_unique<TTempFolder>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the prefix: with /usr, a file such as bin/tagwright lands in
    // usr/bin under the temporary folder. Path() and Read() add the same usr/.
    env.insert("DESTDIR", Dest->Path(""));
    Installed = Tool("cmake", {"--install", TW_BINARY_DIR, "--prefix", "/usr"}, env);
  }
  static void TearDownTestSuite() { Dest.reset(); }

  static QString Path(const QString& file) { return Dest->Path("usr/" + file); }
  static QString Read(const QString& file) { return QString::fromUtf8(Dest->ReadAll("usr/" + file)); }

  static inline std::unique_ptr<TTempFolder> Dest;
  static inline TRun Installed;
};

TEST_F(Install, PutsEveryFileWhereTheDesktopLooks) {
  ASSERT_EQ(Installed.Status, 0) << Installed.Out.toStdString();
  QStringList files{"bin/tagwright",
                    "share/tagwright/TAGWRITE.LDF",
                    "share/doc/tagwright/help/index.html",
                    "share/applications/tagwright.desktop",
                    "share/mime/packages/tagwright.xml",
                    "share/man/man1/tagwright.1"};
  // One arg() call fills both %1 places, so 48 gives 48x48.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    files << QStringLiteral("share/icons/hicolor/%1x%1/apps/tagwright.png").arg(size);
  for (const QString& file : files) EXPECT_TRUE(QFileInfo(Path(file)).isFile()) << file.toStdString();
  EXPECT_TRUE(QFileInfo(Path("bin/tagwright")).isExecutable());
  const TRun version = Tool(Path("bin/tagwright"), {"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_TRUE(version.Out.startsWith("tagwright ")) << version.Out.toStdString();
}

TEST_F(Install, TheDesktopEntryIsValidAndOpensLabelFiles) {
  ASSERT_EQ(Installed.Status, 0);
  const TRun validate = Tool("desktop-file-validate", {Path("share/applications/tagwright.desktop")});
  EXPECT_EQ(validate.Status, 0) << validate.Out.toStdString();
  EXPECT_TRUE(validate.Out.isEmpty()) << validate.Out.toStdString();
  const QString entry = Read("share/applications/tagwright.desktop");
  EXPECT_TRUE(entry.contains("\nExec=tagwright %f\n"));
  EXPECT_TRUE(entry.contains("\nIcon=tagwright\n"));
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-tagwright-label;\n"));
}

// The type's glob and magic: the magic must be the first bytes of a label file the program writes.
TEST_F(Install, TheMimeTypeNamesTwlFilesByNameAndFirstBytes) {
  ASSERT_EQ(Installed.Status, 0);
  const QString xml = Read("share/mime/packages/tagwright.xml");
  EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-tagwright-label\">"));
  EXPECT_TRUE(xml.contains("<glob pattern=\"*.twl\"/>"));
  const QRegularExpressionMatch magic =
      QRegularExpression("<match type=\"string\" offset=\"0\" value=\"([^\"]+)\"").match(xml);
  ASSERT_TRUE(magic.hasMatch());
  QByteArray bytes;
  // The value is a run of \x escapes. A piece such as \x41\x42 splits into 41 and 42, each read as
  // a hexadecimal number and added as one byte.
  for (const QString& hex : magic.captured(1).split("\\x", Qt::SkipEmptyParts))
    bytes.append(char(hex.toInt(nullptr, 16)));
  // The stream types are registered before the canvas is written as a label file.
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  TTempFolder dir;
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "Any";
  ASSERT_EQ(WriteLabelFile(dir.Path("a.twl"), canvas), 0);
  // Compares as many bytes as the magic has, in hex so that a mismatch can be read in the report.
  EXPECT_EQ(dir.ReadAll("a.twl").left(bytes.size()).toHex(), bytes.toHex());
  // The desktop's own tool reads the package.
  const TRun update = Tool("update-mime-database", {Path("share/mime")});
  // The tool writes globs2 into the installed mime folder, so it has to run before the read below.
  EXPECT_EQ(update.Status, 0) << update.Out.toStdString();
  EXPECT_TRUE(Read("share/mime/globs2").contains("application/x-tagwright-label:*.twl"));
}

TEST_F(Install, TheManPageDocumentsTheModesWithoutADisplay) {
  ASSERT_EQ(Installed.Status, 0);
  const QString page = Read("share/man/man1/tagwright.1");
  // The page source writes a hyphen as \-, so --print is looked for as \-\-print, with the
  // backslashes doubled for C++.
  for (const char* words :
       {"\\-\\-print", "\\-\\-dump", "\\-\\-output", "\\-\\-until\\-data\\-ends", "\\-\\-save", "EXIT STATUS"})
    EXPECT_TRUE(page.contains(words)) << words;
}

}  // namespace
