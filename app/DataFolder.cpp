#include "app/DataFolder.h"

#include "platform/desktop/KeyStore.h"
#include "platform/desktop/ProgramFiles.h"
#include "stock/StockFeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

// The installed definition file (an administrator may have changed it): beside the program's
// bin folder, else in the XDG data folders; else the one built into the program.
QString ShippedDefinitions(const QString& programDir) {
  const QString besideProgram = programDir + "/../share/tagwright/TAGWRITE.LDF";
  if (!programDir.isEmpty() && QFileInfo(besideProgram).isFile()) return besideProgram;
  const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "tagwright/TAGWRITE.LDF");
  return installed.isEmpty() ? QStringLiteral(":/TAGWRITE.LDF") : installed;
}

// A new user starts with common stocks. The settings file shows that the folder has been used,
// so a definition file missing beside it was removed or lost, and is not put back silently.
void SeedFirstStart(const TProgramFiles& files, const QString& programDir) {
  if (QFileInfo::exists(files.DefFileName) || QFileInfo::exists(files.IniFileName)) return;
  const QString shipped = ShippedDefinitions(programDir);
  if (!QFile::copy(shipped, files.DefFileName)) return;
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
  QFile::setPermissions(files.DefFileName, permissions);
  // The label printer stocks among them print a label per page.
  const QString feeds = StockFeedFileName(files.DefFileName);
  if (QFile::copy(StockFeedFileName(shipped), feeds)) QFile::setPermissions(feeds, permissions);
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
  SeedFirstStart(files, programDir);
}
