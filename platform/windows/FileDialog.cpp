/*
 * Runs one open or save dialog and remembers, for each kind of file, the folder last chosen from.
 * A call fills one request record with the caption, initial name, filters and start folder. A
 * current modal driver answers that record; without one, ReportUndriven may end the matter, and
 * otherwise a QFileDialog is built from the same record. Only a confirmed choice stores its
 * folder, under the same key the start folder was read with.
 */
#include "platform/windows/FileDialog.h"

#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ModalDriver.h"
#include "platform/windows/Translate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

QString InitialName(const QString& name, const QString& defaultExt) {
  if (!name.isEmpty()) return name;
  return defaultExt.isEmpty() ? QString("*.*") : "*." + defaultExt;
}

// Tells a pattern such as "*.txt" from InitialName apart from a real name, so that RunQtDialog
// does not preselect a pattern as if it were a file.
bool IsWildcard(const QString& name) { return name.contains('*') || name.contains('?'); }

const char* const FoldersSection = "Folders";

// Lower case makes "TXT" and "txt" share one entry. FileDialog passes the title before
// translation, so the key does not change with the language of the interface.
QString FolderKey(const QString& defaultExt, const QString& title) {
  return defaultExt.isEmpty() ? title : defaultExt.toLower();
}

// Percent-encoded: the settings file holds Windows-1252 text, a folder's name may hold anything.
QString RememberedFolder(const QString& key) {
  const QString settings = ProgramFiles().IniFileName;
  if (settings.isEmpty()) return QString();
  // Entries written by RememberFileDialogFolder are plain ASCII, so toLatin1 loses nothing;
  // "%C3%A9" comes back as "é".
  return QUrl::fromPercentEncoding(GetPrivateProfileString(FoldersSection, key, QString(), settings, 1024).toLatin1());
}

QString FirstFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name a documents folder that does not exist, hence the check on disk.
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool RunQtDialog(QWidget* owner, TFileDialogMode mode, QString& name, const TModalRecord& request) {
  const QString& initial = request.FileName;
  const QString& defaultExt = request.DefaultExt;
  QFileDialog dialog(owner, request.Caption);
  dialog.setDirectory(request.Folder);
  dialog.setNameFilters(request.Filters);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setDefaultSuffix(defaultExt);
  if (mode == TFileDialogMode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  // absoluteFilePath leaves an absolute name as it is, so a name that brings its own path wins
  // over the remembered folder; a bare name is looked for in that folder.
  if (!IsWildcard(initial)) dialog.selectFile(QDir(request.Folder).absoluteFilePath(initial));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  name = CompleteFileName(dialog.selectedFiles().front(), defaultExt);
  return true;
}

}  // namespace

QString CompleteFileName(const QString& typed, const QString& defaultExt, const QString& folder) {
  QString path = folder.isEmpty() ? QFileInfo(typed).absoluteFilePath() : QDir(folder).absoluteFilePath(typed);
  // Only the last part counts: with "txt", "/a.b/report" becomes "/a.b/report.txt", while
  // "report.old" and "report." stay as typed.
  if (!defaultExt.isEmpty() && !QFileInfo(path).fileName().contains('.')) path += "." + defaultExt;
  return path;
}

QString QtFileFilter(const QString& filterName, const QString& filterPattern) {
  QStringList patterns;
  // "Text" with "*.txt; *.doc" gives "Text (*.txt *.doc)". "*.*" turns into "*", which also takes
  // in names without a dot.
  for (const QString& pattern : filterPattern.split(';', Qt::SkipEmptyParts))
    patterns << (pattern.trimmed() == "*.*" ? QString("*") : pattern.trimmed());
  return filterName + " (" + patterns.join(' ') + ")";
}

QString FileDialogFolder(const QString& defaultExt, const QString& title) {
  const QString last = RememberedFolder(FolderKey(defaultExt, title));
  // A remembered folder that has since been deleted or renamed counts as none.
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : FirstFolder();
}

void RememberFileDialogFolder(const QString& defaultExt, const QString& title, const QString& chosenFile) {
  const QString settings = ProgramFiles().IniFileName;
  const QString key = FolderKey(defaultExt, title);
  const QString folder = QFileInfo(chosenFile).absolutePath();
  // An unchanged folder is not written again.
  if (settings.isEmpty() || folder == RememberedFolder(key)) return;
  // Slashes and spaces stay readable: "C:/My docs" is stored as "C%3A/My docs".
  WritePrivateProfileString(FoldersSection, key, QString::fromLatin1(QUrl::toPercentEncoding(folder, "/ ")), settings);
}

bool FileDialog(QWidget* owner, TFileDialogMode mode, QString& name, const QString& filterName,
                const QString& filterPattern, const QString& defaultExt, const QString& title) {
  return FileDialog(owner, mode, name, {{filterName, filterPattern}}, defaultExt, title);
}

bool FileDialog(QWidget* owner, TFileDialogMode mode, QString& name, const std::vector<TFileFilter>& filters,
                const QString& defaultExt, const QString& title) {
  TModalRecord request;
  request.Kind = mode == TFileDialogMode::Open ? TModalKind::OpenFile : TModalKind::SaveFile;
  request.Owner = owner;
  request.Caption = Translated(TrContext::Dialog, title);
  request.FileName = InitialName(name, defaultExt);
  if (!filters.empty()) {
    // The record carries the first filter untranslated, beside the translated list built for Qt.
    request.FilterName = filters.front().Name;
    request.FilterPattern = filters.front().Pattern;
  }
  for (const TFileFilter& filter : filters)
    request.Filters << QtFileFilter(Translated(TrContext::Dialog, filter.Name), filter.Pattern);
  request.DefaultExt = defaultExt;
  request.Folder = FileDialogFolder(defaultExt, title);
  bool chosen = false;
  // The driver comes first, so no window opens while one is current. When ReportUndriven returns
  // true, the call ends like a cancelled dialog: name is left alone and no folder is stored.
  if (TModalDriver* driver = TModalDriver::Current())
    chosen = driver->AnswerFile(request, name);
  else if (!ReportUndriven(request))
    chosen = RunQtDialog(owner, mode, name, request);
  if (chosen) RememberFileDialogFolder(defaultExt, title, name);
  return chosen;
}
