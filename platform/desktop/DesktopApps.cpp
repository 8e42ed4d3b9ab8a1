/*
 * Works out which installed application opens, and which one edits, each MIME type. The
 * constructor does the reading: desktop entries first, then the mimeapps.list choices, then the
 * types the entries list themselves, each stage filling only what the earlier ones left open. The
 * queries afterwards work on the maps built there and read no entry or choice again. Types are
 * stored under canonical names, so aliases meet in one key.
 */
#include "platform/desktop/DesktopApps.h"

#include "platform/desktop/DesktopFile.h"

#include <QDir>
#include <QDirIterator>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace {

// Empty means that no folders were set, which differs from folders set to empty lists: those are
// used as they are.
std::optional<TDesktopFolders>& FoldersSet() {
  static std::optional<TDesktopFolders> folders;
  return folders;
}

// A name the MIME database does not know is kept as written, so entries and choices can still
// match on it.
QString Canonical(const QString& mimeType) {
  const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
  return type.isValid() ? type.name() : mimeType;
}

// The mimeapps.list files, most important first: each folder's desktop-specific list before
// its common one.
QStringList ChoiceFiles(const TDesktopFolders& folders) {
  // With a config folder C, a data folder D and the desktop "gnome" the order is
  // C/gnome-mimeapps.list, C/mimeapps.list, D/applications/gnome-mimeapps.list,
  // D/applications/mimeapps.list.
  QStringList dirs = folders.ConfigDirs;
  for (const QString& data : folders.DataDirs) dirs << QDir(data).filePath("applications");
  QStringList files;
  for (const QString& dir : dirs) {
    for (const QString& desktop : folders.Desktops) files << QDir(dir).filePath(desktop + "-mimeapps.list");
    files << QDir(dir).filePath("mimeapps.list");
  }
  return files;
}

bool IsDocumentKind(const TDocumentKind& kind) {
  return kind.IsValid() && !kind.Extension.isEmpty() && kind.MimeType != "application/octet-stream" &&
         !kind.MimeType.startsWith("inode/") && !kind.MimeType.startsWith("x-scheme-handler/");
}

// Categories that make or change documents. Graphics alone also holds viewers, so only its
// editing subcategories count.
bool EditingCategories(const QStringList& categories) {
  static const QStringList editing = {"Office",         "TextEditor",  "Development",  "IDE",
                                      "WordProcessor",  "Spreadsheet", "Presentation", "RasterGraphics",
                                      "VectorGraphics", "3DGraphics",  "Publishing"};
  for (const QString& category : categories)
    if (editing.contains(category)) return true;
  return false;
}

}  // namespace

TDesktopFolders TDesktopFolders::FromEnvironment() {
  TDesktopFolders folders;
  folders.ConfigDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  folders.DataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  // The variable may name several desktops, separated by ':', and their order is kept as their
  // rank.
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
    folders.Desktops << desktop.toLower();
  return folders;
}

TDesktopFolders DesktopFolders() { return FoldersSet() ? *FoldersSet() : TDesktopFolders::FromEnvironment(); }

void SetDesktopFolders(const TDesktopFolders& folders) { FoldersSet() = folders; }

void ResetDesktopFolders() { FoldersSet().reset(); }

// The order matters: Choose accepts installed entries only, so the entries must be read before the
// choices, and AddListed comes last because the first choice for a type holds.
TDesktopApps::TDesktopApps(const TDesktopFolders& folders) {
  ReadEntries(folders.DataDirs);
  ReadChoices(ChoiceFiles(folders));
  AddListed();
}

void TDesktopApps::ReadEntries(const QStringList& dataDirs) {
  for (const QString& data : dataDirs) {
    const QDir applications(QDir(data).filePath("applications"));
    QDirIterator it(applications.path(), {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // An entry in a subfolder is known by its relative path with '-' for '/'.
      const QString id = applications.relativeFilePath(path).replace('/', '-');
      if (Entries.count(id)) continue;  // a more important folder has it (or hides it)
      const TDesktopFile file(path);
      const QString group = "Desktop Entry";
      // Recorded even when it turns out not to be installed, so that a hidden entry in an
      // important folder masks the same id in the later ones.
      TEntry& entry = Entries[id];
      entry.Installed = file.Value(group, "Type") == "Application" && !file.Boolean(group, "Hidden") &&
                        !file.Value(group, "Exec").isEmpty();
      entry.MimeTypes = file.List(group, "MimeType");
      entry.Categories = file.List(group, "Categories");
      entry.Exec = file.Value(group, "Exec");
      EntryOrder << id;
    }
  }
}

// Removals from all lists are gathered before anything is chosen, so a removal in one file also
// counts against an association in another.
void TDesktopApps::ReadChoices(const QStringList& listFiles) {
  std::vector<TDesktopFile> lists;
  for (const QString& name : listFiles) lists.emplace_back(name);
  for (const TDesktopFile& list : lists)
    for (const QString& type : list.Keys("Removed Associations"))
      for (const QString& id : list.List("Removed Associations", type)) RemovedPairs.emplace(Canonical(type), id);
  // A default chosen anywhere comes before any association; the most important file first.
  for (const char* group : {"Default Applications", "Added Associations"}) {
    // A removal strikes out associations only; an application named as a default stays eligible.
    const bool honourRemoved = QString(group) != "Default Applications";
    for (const TDesktopFile& list : lists)
      for (const QString& type : list.Keys(group)) Choose(Canonical(type), list.List(group, type), honourRemoved);
  }
  // Every id named as a default is kept, not just the winning one: Edits counts it as an editor
  // even without an editing category.
  for (const TDesktopFile& list : lists)
    for (const QString& type : list.Keys("Default Applications"))
      for (const QString& id : list.List("Default Applications", type)) UserDefaults.emplace(Canonical(type), id);
}

// Entries found first win, and only for types that no choice has settled.
void TDesktopApps::AddListed() {
  for (const QString& id : EntryOrder)
    for (const QString& type : Entries[id].MimeTypes) Choose(Canonical(type), {id}, true);
}

bool TDesktopApps::Installed(const QString& id) const {
  const auto found = Entries.find(id);
  return found != Entries.end() && found->second.Installed;
}

bool TDesktopApps::Removed(const QString& mimeType, const QString& id) const {
  return RemovedPairs.count({mimeType, id}) != 0;
}

// The first successful call for a type decides it. Ids not installed or removed are passed over:
// with {a, b} and a not installed, b is chosen. When none qualifies the type stays open for a
// later call.
void TDesktopApps::Choose(const QString& mimeType, const QStringList& ids, bool honourRemoved) {
  if (Defaults.count(mimeType)) return;
  for (const QString& id : ids) {
    if (Installed(id) && !(honourRemoved && Removed(mimeType, id))) {
      Defaults[mimeType] = id;
      return;
    }
  }
}

QString TDesktopApps::DefaultApp(const QString& mimeType) const {
  const auto found = Defaults.find(Canonical(mimeType));
  return found == Defaults.end() ? QString() : found->second;
}

QStringList TDesktopApps::MimeTypes() const {
  QStringList types;
  for (const auto& [type, id] : Defaults) types << type;
  return types;
}

// Expects a canonical type, as UserDefaults is keyed by it. Viewer is tested before the rest, so
// not even a chosen default overrides it.
bool TDesktopApps::Edits(const QString& mimeType, const QString& id) const {
  if (!Installed(id)) return false;
  const TEntry& entry = Entries.at(id);
  if (entry.Categories.contains("Viewer")) return false;
  return EditingCategories(entry.Categories) || UserDefaults.count({mimeType, id}) != 0;
}

QString TDesktopApps::Editor(const QString& mimeType) const {
  const QString type = Canonical(mimeType);
  const QString chosen = DefaultApp(type);
  if (!chosen.isEmpty() && Edits(type, chosen)) return chosen;
  // The default only shows such documents, or there is none. The listed types are made canonical
  // for the comparison, since an entry may name the type by an alias.
  for (const QString& id : EntryOrder) {
    const TEntry& entry = Entries.at(id);
    const bool lists = std::any_of(entry.MimeTypes.begin(), entry.MimeTypes.end(),
                                   [&](const QString& listed) { return Canonical(listed) == type; });
    if (lists && !Removed(type, id) && Edits(type, id)) return id;
  }
  return QString();
}

QString TDesktopApps::Exec(const QString& id) const { return Installed(id) ? Entries.at(id).Exec : QString(); }

std::vector<TDocumentKind> TDesktopApps::DocumentKinds() const {
  std::vector<TDocumentKind> kinds;
  // Walking Defaults misses no editor: an installed entry that lists a type and is not removed
  // from it has given that type a default in AddListed. The kinds come out sorted by MIME type
  // name.
  for (const auto& [type, id] : Defaults) {
    if (Editor(type).isEmpty()) continue;
    TDocumentKind kind = TDocumentKind::ForMimeType(type);
    if (IsDocumentKind(kind)) kinds.push_back(std::move(kind));
  }
  return kinds;
}
