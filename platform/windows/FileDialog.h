#pragma once
// The one file dialog routine every file choice of the program goes through, over QFileDialog.
// Open: the file and its folder must exist; no read-only option. Save: the folder must exist, an
// existing file is only replaced after the user agrees; the working folder never changes.
// name is the name box's initial text ("*." + defaultExt when empty, "*.*" without an extension)
// and, when the user confirms, the full path chosen; the default extension is added to a name
// typed without one.
//
// The dialog starts in the folder last used for the same kind of file (the default extension,
// or the title when there is none), kept in the settings file, section "Folders"; the first time,
// in the user's documents folder or home. Never in the working folder, which for a program started
// from a menu is nothing the user chose.

#include <QString>
#include <vector>

class QWidget;

enum class TFileDialogMode { Open, Save };

// One entry of the dialog's file type list: its name and its patterns, separated by ";".
struct TFileFilter {
  QString Name;
  QString Pattern;
};

bool FileDialog(QWidget* owner, TFileDialogMode mode, QString& name, const QString& filterName,
                const QString& filterPattern, const QString& defaultExt, const QString& title);
// The same with a list of file types to choose from; the first is chosen to begin with.
bool FileDialog(QWidget* owner, TFileDialogMode mode, QString& name, const std::vector<TFileFilter>& filters,
                const QString& defaultExt, const QString& title);

// The name as the dialog gives it back: an absolute path (a relative one taken in folder, by
// default the working folder), with the default extension added when the last part has none.
QString CompleteFileName(const QString& typed, const QString& defaultExt, const QString& folder = QString());
// The folder a file dialog for this kind of file starts in, and the one to start in next time.
QString FileDialogFolder(const QString& defaultExt, const QString& title);
void RememberFileDialogFolder(const QString& defaultExt, const QString& title, const QString& chosenFile);
// The filter as Qt's dialog takes it: the old name, then the patterns, with "*.*" meaning every file.
QString QtFileFilter(const QString& filterName, const QString& filterPattern);
