#pragma once
// The desktop's default applications, as freedesktop.org desktops keep them: application entries
// (applications/*.desktop under the data folders, their MimeType= lists) and the user's and the
// system's choices in mimeapps.list ([Default Applications], [Added Associations], [Removed
// Associations]) under the config and data folders, most important first. A kind of document
// has a default application when a choice names an installed entry or an installed entry
// lists the kind.

#include "platform/desktop/DocumentKind.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

// Where the desktop keeps its entries and choices, most important folder first. Tests build a
// small desktop of their own in a temporary folder and point the program at it.
struct TDesktopFolders {
  QStringList ConfigDirs;  // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
  QStringList DataDirs;    // $XDG_DATA_HOME, then $XDG_DATA_DIRS
  QStringList Desktops;    // $XDG_CURRENT_DESKTOP in lower case, for desktop-specific choices

  static TDesktopFolders FromEnvironment();
};

// The folders the program reads: those set last, else the environment's.
TDesktopFolders DesktopFolders();
void SetDesktopFolders(const TDesktopFolders& folders);
void ResetDesktopFolders();

class TDesktopApps {
public:
  explicit TDesktopApps(const TDesktopFolders& folders = DesktopFolders());

  // The desktop file id ("org.gnome.eog.desktop") of the kind's default application; empty
  // when it has none.
  QString DefaultApp(const QString& mimeType) const;
  // Every MIME type with a default application, by its canonical name.
  QStringList MimeTypes() const;
  // The kinds among them that documents can be made of: known to the MIME database, with a
  // file name extension, and not a scheme, a folder or any stream of bytes.
  std::vector<TDocumentKind> DocumentKinds() const;

private:
  struct TEntry {
    bool Installed = false;
    QStringList MimeTypes;
  };
  void ReadEntries(const QStringList& dataDirs);
  void ReadChoices(const QStringList& listFiles);
  void AddListed();
  bool Installed(const QString& id) const;
  bool Removed(const QString& mimeType, const QString& id) const;
  void Choose(const QString& mimeType, const QStringList& ids, bool honourRemoved);

  std::map<QString, TEntry> Entries;                   // by desktop file id, the most important folder's
  QStringList EntryOrder;                              // ids as found
  std::set<std::pair<QString, QString>> RemovedPairs;  // (MIME type, id)
  std::map<QString, QString> Defaults;                 // MIME type -> desktop file id
};
