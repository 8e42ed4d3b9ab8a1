#pragma once
// Where the program keeps TAGWRITE.LDF and TAGWRITE.INI: $TAGWRITE_HOME when set; else the
// program's own directory when it is writable (a build tree, a portable copy); else the user's
// XDG config folder, seeded once with the shipped definition file.

#include <QString>

QString ChooseDataFolder(const QString& programDir);
// Fills ProgramFiles() for that folder and seeds it when it is the XDG one.
void SetUpProgramFiles(const QString& programDir);
