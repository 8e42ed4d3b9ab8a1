#include "app/DataFolder.h"

#include "platform/KeyStore.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString WithSlash(const QString& dir) { return dir.endsWith('/') ? dir : dir + '/'; }

QString XdgFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return WithSlash(base) + "tagwright/";
}

bool IsWritableDir(const QString& dir) {
  const QFileInfo info(dir);
  return info.isDir() && info.isWritable();
}

// A new user starts with common stocks. The settings file shows that the folder has been used,
// so a definition file missing beside it was removed or lost, and is not put back silently.
void SeedFirstStart(const TProgramFiles& files) {
  if (QFileInfo::exists(files.DefFileName) || QFileInfo::exists(files.IniFileName)) return;
  if (!QFile::copy(":/TAGWRITE.LDF", files.DefFileName)) return;
  QFile::setPermissions(files.DefFileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

QString ChooseDataFolder(const QString& programDir) {
  const QString home = qEnvironmentVariable("TAGWRITE_HOME");
  if (!home.isEmpty()) return WithSlash(home);
  if (!programDir.isEmpty() && IsWritableDir(programDir)) return WithSlash(programDir);
  return XdgFolder();
}

void SetUpProgramFiles(const QString& programDir) {
  TProgramFiles& files = ProgramFiles();
  files.Folder = ChooseDataFolder(programDir);
  files.HelpFileName = files.Folder + "TAGWRITE.HLP";
  files.DefFileName = files.Folder + "TAGWRITE.LDF";
  files.IniFileName = files.Folder + "TAGWRITE.INI";
  files.KeyStoreFileName = files.Folder + "TAGWRITE.REG";
  SetKeyStoreFile(files.KeyStoreFileName);
  QDir().mkpath(files.Folder);
  SeedFirstStart(files);
}
