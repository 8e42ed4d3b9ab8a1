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
// Opens the file, a document of the kind, with the application the desktop edits such documents
// with: that entry's own Exec line, started directly with the file as an argument of its own.
// Without an editor the desktop's opener gets the file.
bool OpenWithEditor(const QString& fileName, const QString& mimeType, QString* why = nullptr);
