#include "platform/desktop/Opener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString& Command() {
  static QString command = "xdg-open";
  return command;
}

bool Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

void SetOpenerCommand(const QString& program) { Command() = program; }

QString OpenerCommand() { return Command(); }

bool OpenWithDefaultApp(const QString& fileName, QString* why) {
  const QFileInfo file(fileName);
  if (!file.exists()) return Fail(why, QString("%1 does not exist.").arg(fileName));
  const QString program = QStandardPaths::findExecutable(Command());
  if (program.isEmpty())
    return Fail(
        why, QCoreApplication::translate("Message", "The program %1 that opens files was not found.").arg(Command()));
  // An absolute path never reads as one of the opener's options.
  QProcess process;
  process.setProgram(program);
  process.setArguments({file.absoluteFilePath()});
  process.setStandardInputFile(QProcess::nullDevice());
  if (!process.startDetached()) return Fail(why, QString("%1 could not be started.").arg(Command()));
  return true;
}
