#pragma once
// The desktop's default applications, as freedesktop.org desktops keep them: application entries
// (applications/*.desktop under the data folders, their MimeType= lists) and the user's and the
// system's choices in mimeapps.list ([Default Applications], [Added Associations], [Removed
// Associations]) under the config and data folders, most important first. A kind of document
// has a default application when a choice names an installed entry or an installed entry
// lists the kind. An editor of a kind is an application that makes or changes such documents,
// not one that only shows them: its Categories name an editing role (Office, TextEditor,
// Development, a kind of graphics editing), or the user chose it as the kind's default; an entry
// whose Categories say Viewer never counts.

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
  // The id of the application that edits documents of the kind: the default one when it is an
  // editor, else the first installed editor that lists the kind; empty when none does.
  QString Editor(const QString& mimeType) const;
  // The entry's Exec line, field codes and quotes as written; empty for an entry not installed.
  QString Exec(const QString& id) const;
  // The kinds with an editor that documents can be made of: known to the MIME database, with a
  // file name extension, and not a scheme, a folder or any stream of bytes.
  std::vector<TDocumentKind> DocumentKinds() const;

private:
  struct TEntry {
    bool Installed = false;
    QStringList MimeTypes;
    QStringList Categories;
    QString Exec;
  };
  void ReadEntries(const QStringList& dataDirs);
  void ReadChoices(const QStringList& listFiles);
  void AddListed();
  bool Installed(const QString& id) const;
  bool Removed(const QString& mimeType, const QString& id) const;
  void Choose(const QString& mimeType, const QStringList& ids, bool honourRemoved);
  bool Edits(const QString& mimeType, const QString& id) const;

  std::map<QString, TEntry> Entries;                   // by desktop file id, the most important folder's
  QStringList EntryOrder;                              // ids as found
  std::set<std::pair<QString, QString>> RemovedPairs;  // (MIME type, id)
  std::map<QString, QString> Defaults;                 // MIME type -> desktop file id
  std::set<std::pair<QString, QString>> UserDefaults;  // (MIME type, id) named as a default
};
