// The desktop's key files: the input as an application entry and as the user's mimeapps.list
// of a desktop of the harness's own, read as the program looks for default applications.
#include "FuzzProgram.h"

#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/DesktopFile.h"

#include <QDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QDir().mkpath(FuzzFile("desktop/config"));
  QDir().mkpath(FuzzFile("desktop/data/applications"));
  const QString entry = WriteFuzzFile("desktop/data/applications/input.desktop", data, size);
  WriteFuzzFile("desktop/config/mimeapps.list", data, size);
  const TDesktopFile file(entry);
  for (const QString& key : file.Keys("Desktop Entry")) {
    file.Value("Desktop Entry", key);
    file.List("Desktop Entry", key);
  }
  TDesktopFolders folders;
  folders.ConfigDirs = {FuzzFile("desktop/config")};
  folders.DataDirs = {FuzzFile("desktop/data")};
  folders.Desktops = {"gnome"};
  const TDesktopApps apps(folders);
  for (const QString& type : apps.MimeTypes()) FuzzCheck(!apps.DefaultApp(type).isEmpty(), "a listed kind has its app");
  apps.DocumentKinds();
  apps.DefaultApp("image/png");
  return 0;
}
