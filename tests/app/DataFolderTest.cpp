/*
 * Checks which folder holds the definition, settings and help files, and when that folder is given
 * a definition file to start from. The tests point environment variables at temporary folders,
 * then either ask ChooseDataFolder for its answer or run SetUpProgramFiles and look at the names
 * in ProgramFiles and at the files on disk. The variables have to be set before those calls,
 * because the choice is made from them there. Running SetUpProgramFiles again makes the choice
 * afresh, which the tests use to play a second start of the program.
 */
#include "app/DataFolder.h"
#include "platform/desktop/ProgramFiles.h"
#include "support/EnvVar.h"
#include "support/OrdinaryUser.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The program folder is writable and would be chosen by itself, as the next test shows, so this
// proves precedence. QDir::path() drops a trailing slash, so the expected text ends in exactly
// one.
TEST(DataFolder, HomeVariableWins) {
  TTempFolder home, program;
  TEnvVar env("TAGWRITE_HOME", home.Path(""));
  EXPECT_EQ(ChooseDataFolder(program.Path("")), QDir(home.Path("")).path() + "/");
}

TEST(DataFolder, WritableProgramFolderThenXdg) {
  TTempFolder program, config;
  TEnvVar home("TAGWRITE_HOME", QString());
  TEnvVar xdg("XDG_CONFIG_HOME", config.Path(""));
  // Both folders could be used here; the program folder comes before the XDG one.
  EXPECT_EQ(ChooseDataFolder(program.Path("")), QDir(program.Path("")).path() + "/");
  // A program folder the user cannot write (an installed copy): the XDG folder.
  MakeReadOnlyFolder(program.Path(""));
  // Permission bits don't hold back root, so the choice is made as an ordinary user. The lambda
  // turns a match into 0, the value expected here.
  EXPECT_EQ(0,
            RunAsOrdinaryUser([&] { return ChooseDataFolder(program.Path("")) == config.Path("tagwright/") ? 0 : 1; }));
  // Entries can't be deleted from a folder without write permission, so it is given back before
  // the temporary folder goes out of scope.
  MakeWritableAgain(program.Path(""));
}

namespace {

// Gives an empty array when the resource can't be opened, so a comparison with it means something
// only if it is known to hold text.
QByteArray ShippedDefinitions() {
  QFile shipped(":/TAGWRITE.LDF");
  return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
}

}  // namespace

TEST(DataFolder, FileNamesAreFixedInTheXdgFolder) {
  TTempFolder config;
  TEnvVar home("TAGWRITE_HOME", QString());
  TEnvVar xdg("XDG_CONFIG_HOME", config.Path(""));
  SetUpProgramFiles(QString());  // no usable program folder
  const TProgramFiles& files = ProgramFiles();
  EXPECT_EQ(files.DefFileName, config.Path("tagwright/TAGWRITE.LDF"));
  EXPECT_EQ(files.IniFileName, config.Path("tagwright/TAGWRITE.INI"));
  EXPECT_EQ(files.HelpFileName, config.Path("tagwright/TAGWRITE.HLP"));
  EXPECT_EQ(config.ReadAll("tagwright/TAGWRITE.LDF"), ShippedDefinitions());
}

// Any data folder, however it was chosen, is seeded when it shows no sign of use.
TEST(DataFolder, AFolderWithNeitherFileIsSeededAndOneInUseIsLeftAlone) {
  ASSERT_FALSE(ShippedDefinitions().isEmpty());
  // Null and empty differ here: {} is a null QByteArray and writes no file, while "" is empty but
  // not null and writes a file of no bytes.
  struct TCase {
    const char* What;
    QByteArray Definitions;  // null: no file
    QByteArray Settings;
    const char* Under;    // the data folder inside the temporary one
    QByteArray Expected;  // the definition file afterwards; null: none
  };
  const QByteArray own = "my own definitions";
  const QByteArray settings = "[Defaults]\r\nNewLabel=A4\r\n";
  const TCase cases[] = {
      {"empty TAGWRITE_HOME", {}, {}, "", ShippedDefinitions()},
      {"TAGWRITE_HOME not made yet", {}, {}, "new/home", ShippedDefinitions()},
      {"settings file but no definitions", {}, settings, "", {}},
      {"an empty settings file counts too", {}, "", "", {}},
      {"own definitions, no settings", own, {}, "", own},
      {"own definitions and settings", own, settings, "", own},
  };
  for (const TCase& c : cases) {
    TTempFolder folder;
    const QString home = folder.Path(c.Under);
    if (!c.Definitions.isNull()) folder.WriteAll("TAGWRITE.LDF", c.Definitions);
    if (!c.Settings.isNull()) folder.WriteAll("TAGWRITE.INI", c.Settings);
    TEnvVar env("TAGWRITE_HOME", home);
    SetUpProgramFiles(QString());
    QFile def(ProgramFiles().DefFileName);
    EXPECT_EQ(def.exists(), !c.Expected.isNull()) << c.What;
    // Where no definition file is expected the open fails and the contents are skipped; the
    // existence check above has already covered that case.
    if (def.open(QIODevice::ReadOnly)) {
      EXPECT_EQ(def.readAll(), c.Expected) << c.What;
    }
  }
}

TEST(DataFolder, AnXdgFolderWhoseDefinitionsWereRemovedAfterUseStaysWithout) {
  TTempFolder config;
  TEnvVar home("TAGWRITE_HOME", QString());
  TEnvVar xdg("XDG_CONFIG_HOME", config.Path(""));
  SetUpProgramFiles(QString());
  ASSERT_TRUE(QFileInfo::exists(ProgramFiles().DefFileName));
  // The settings file is the sign of use. Without it the second setup would find neither file and
  // seed the folder again.
  config.WriteAll("tagwright/TAGWRITE.INI", "[Defaults]\r\nMDIBackground=1\r\n");
  QFile::remove(ProgramFiles().DefFileName);
  SetUpProgramFiles(QString());
  EXPECT_FALSE(QFileInfo::exists(ProgramFiles().DefFileName)) << "the user's removal is respected";
}

// An installed program seeds from the definition file installed beside it (which an
// administrator may have changed), else from the one built in.
TEST(DataFolder, TheInstalledDefinitionFileSeedsANewFolder) {
  TTempFolder prefix;
  QDir().mkpath(prefix.Path("bin"));
  QDir().mkpath(prefix.Path("share/tagwright"));
  prefix.WriteAll("share/tagwright/TAGWRITE.LDF", "the site's definitions");
  TEnvVar env("TAGWRITE_HOME", prefix.Path("home"));
  SetUpProgramFiles(prefix.Path("bin"));
  // The definitions lie in share/tagwright next to bin, the folder passed as the program's own,
  // and home did not exist before the setup.
  EXPECT_EQ(prefix.ReadAll("home/TAGWRITE.LDF"), "the site's definitions");
  // Not installed on this machine either.
  TEnvVar dataHome("XDG_DATA_HOME", prefix.Path("none"));
  TEnvVar dataDirs("XDG_DATA_DIRS", prefix.Path("none"));
  // A new folder is needed, since home now has a definition file and would be left as it is.
  TEnvVar other("TAGWRITE_HOME", prefix.Path("other"));
  SetUpProgramFiles(prefix.Path("elsewhere"));
  EXPECT_EQ(prefix.ReadAll("other/TAGWRITE.LDF"), ShippedDefinitions());
}
