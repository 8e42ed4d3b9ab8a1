#pragma once
// Opens a file with the application the desktop opens files of its kind with. The program that
// does this is one setting for the whole program, "xdg-open" unless set (tests put a script of
// their own in its place). It is started directly, never through a shell, with the file's
// absolute path as its one argument, and runs on its own: closing Tagwright leaves the
// application open.

#include <QString>

void SetOpenerCommand(const QString& program);
QString OpenerCommand();

// False, with the reason in why, when the file is not there or the program cannot be started.
bool OpenWithDefaultApp(const QString& fileName, QString* why = nullptr);
