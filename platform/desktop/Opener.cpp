/*
 * Hands a file to another program as a detached process. Both ways of opening first check that the
 * file exists, then reach Start, which finds the program and launches it. OpenWithEditor takes its
 * command from a desktop entry and falls back to the default opener when there is no editor.
 */
#include "platform/desktop/Opener.h"

#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/ExecLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A static inside the function is built at first use, so the setting is ready whenever it is asked
// for.
QString& Command() {
  static QString command = "xdg-open";
  return command;
}

bool Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

bool Start(const QString& command, const QStringList& arguments, QString* why) {
  // A bare name is looked up in PATH, so a missing program gets its own message before any process
  // is tried.
  const QString program = QStandardPaths::findExecutable(command);
  if (program.isEmpty())
    return Fail(why,
                QCoreApplication::translate("Message", "The program %1 that opens files was not found.").arg(command));
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  if (!process.startDetached()) return Fail(why, QString("%1 could not be started.").arg(command));
  return true;
}

}  // namespace

void SetOpenerCommand(const QString& program) { Command() = program; }

QString OpenerCommand() { return Command(); }

bool OpenWithDefaultApp(const QString& fileName, QString* why) {
  const QFileInfo file(fileName);
  if (!file.exists()) return Fail(why, QString("%1 does not exist.").arg(fileName));
  // An absolute path never reads as one of the opener's options.
  return Start(Command(), {file.absoluteFilePath()}, why);
}

bool OpenWithEditor(const QString& fileName, const QString& mimeType, QString* why) {
  const QFileInfo file(fileName);
  if (!file.exists()) return Fail(why, QString("%1 does not exist.").arg(fileName));
  const TDesktopApps apps;
  const QString editor = apps.Editor(mimeType);
  if (editor.isEmpty()) return OpenWithDefaultApp(fileName, why);
  // The path is made absolute because the entry's program may not resolve a relative one as this
  // program does.
  const TExecLine line = TExecLine::ForFile(apps.Exec(editor), file.absoluteFilePath());
  if (line.Program.isEmpty()) return Fail(why, QString("The application %1 names no program.").arg(editor));
  return Start(line.Program, line.Arguments, why);
}
