/*
 * Asks for a file name to open or save and returns it as a full path. A request record is built
 * first and offered to the current modal driver; without one, the undriven report may answer
 * Cancel, and only then does a Qt dialog run. The caller's name changes only when a file is
 * confirmed.
 */
#include "platform/FileDialog.h"

#include "platform/ModalDriver.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// The pattern stands in for a missing name: extension "txt" gives "*.txt", no extension gives
// "*.*".
QString InitialName(const QString& name, const QString& defaultExt) {
  if (!name.isEmpty()) return name;
  return defaultExt.isEmpty() ? QString("*.*") : "*." + defaultExt;
}

bool IsWildcard(const QString& name) { return name.contains('*') || name.contains('?'); }

bool RunQtDialog(QWidget* owner, TFileDialogMode mode, QString& name, const QString& initial,
                 const QString& filter, const QString& defaultExt, const QString& title) {
  QFileDialog dialog(owner, title);
  dialog.setNameFilter(filter);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setDefaultSuffix(defaultExt);
  if (mode == TFileDialogMode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  // A wildcard names no file, so it is not preselected.
  if (!IsWildcard(initial)) dialog.selectFile(initial);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  name = CompleteFileName(dialog.selectedFiles().front(), defaultExt);
  return true;
}

}  // namespace

// The extension is added only when the file name has no dot: with "txt", "a" ends as "a.txt" but
// "a.b" stays. Dots in folder names do not count.
QString CompleteFileName(const QString& typed, const QString& defaultExt) {
  QString path = QFileInfo(typed).absoluteFilePath();
  if (!defaultExt.isEmpty() && !QFileInfo(path).fileName().contains('.')) path += "." + defaultExt;
  return path;
}

// Example: "Pictures" with "*.bmp; *.*" becomes "Pictures (*.bmp *)"; "*.*" turns into "*" so that
// names without a dot match too.
QString QtFileFilter(const QString& filterName, const QString& filterPattern) {
  QStringList patterns;
  for (const QString& pattern : filterPattern.split(';', Qt::SkipEmptyParts))
    patterns << (pattern.trimmed() == "*.*" ? QString("*") : pattern.trimmed());
  return filterName + " (" + patterns.join(' ') + ")";
}

bool FileDialog(QWidget* owner, TFileDialogMode mode, QString& name, const QString& filterName,
                const QString& filterPattern, const QString& defaultExt, const QString& title) {
  TModalRecord request;
  request.Kind = mode == TFileDialogMode::Open ? TModalKind::OpenFile : TModalKind::SaveFile;
  request.Owner = owner;
  request.Caption = title;
  request.FileName = InitialName(name, defaultExt);
  request.FilterName = filterName;
  request.FilterPattern = filterPattern;
  request.DefaultExt = defaultExt;
  if (TModalDriver* driver = TModalDriver::Current()) return driver->AnswerFile(request, name);
  if (ReportUndriven(request)) return false;
  return RunQtDialog(owner, mode, name, request.FileName, QtFileFilter(filterName, filterPattern), defaultExt,
                     title);
}
