#include "app/DataFolder.h"
#include "platform/ProgramFiles.h"
#include "support/OrdinaryUser.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class TEnvVar {
public:
  TEnvVar(const char* name, const QString& value) : Name(name), Old(qgetenv(name)), Had(qEnvironmentVariableIsSet(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toLocal8Bit());
  }
  ~TEnvVar() {
    if (Had) qputenv(Name, Old);
    else qunsetenv(Name);
  }

private:
  const char* Name;
  QByteArray Old;
  bool Had;
};

}  // namespace

TEST(DataFolder, HomeVariableWins) {
  TTempFolder home, program;
  TEnvVar env("TAGWRITE_HOME", home.Path(""));
  EXPECT_EQ(ChooseDataFolder(program.Path("")), QDir(home.Path("")).path() + "/");
}

TEST(DataFolder, WritableProgramFolderThenXdg) {
  TTempFolder program, config;
  TEnvVar home("TAGWRITE_HOME", QString());
  TEnvVar xdg("XDG_CONFIG_HOME", config.Path(""));
  EXPECT_EQ(ChooseDataFolder(program.Path("")), QDir(program.Path("")).path() + "/");
  // A program folder the user cannot write (an installed copy): the XDG folder.
  MakeReadOnlyFolder(program.Path(""));
  EXPECT_EQ(0, RunAsOrdinaryUser([&] { return ChooseDataFolder(program.Path("")) == config.Path("tagwright/") ? 0 : 1; }));
  MakeWritableAgain(program.Path(""));
}

TEST(DataFolder, FileNamesAreFixedAndXdgFolderIsSeededOnce) {
  TTempFolder config;
  TEnvVar home("TAGWRITE_HOME", QString());
  TEnvVar xdg("XDG_CONFIG_HOME", config.Path(""));
  SetUpProgramFiles(QString());  // no usable program folder
  const TProgramFiles& files = ProgramFiles();
  EXPECT_EQ(files.DefFileName, config.Path("tagwright/TAGWRITE.LDF"));
  EXPECT_EQ(files.IniFileName, config.Path("tagwright/TAGWRITE.INI"));
  EXPECT_EQ(files.HelpFileName, config.Path("tagwright/TAGWRITE.HLP"));
  ASSERT_TRUE(QFileInfo::exists(files.DefFileName));
  QFile shipped(":/TAGWRITE.LDF");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  EXPECT_EQ(config.ReadAll("tagwright/TAGWRITE.LDF"), shipped.readAll());

  QFile::remove(files.DefFileName);
  SetUpProgramFiles(QString());
  EXPECT_FALSE(QFileInfo::exists(files.DefFileName)) << "a user's removal is respected";
}
