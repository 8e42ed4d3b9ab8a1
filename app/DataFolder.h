#pragma once
// Where the program keeps TAGWRITE.LDF and TAGWRITE.INI: $TAGWRITE_HOME when set; else the
// program's own directory when it is writable (a build tree, a portable copy); else the user's
// XDG config folder. Whichever it is, a folder that holds neither file is a first start and is
// given the shipped definition file.

#include <QString>

QString ChooseDataFolder(const QString& programDir);
// Fills ProgramFiles() for that folder, creating the folder when needed, and seeds it on a first
// start. A folder that has its settings file but lost its definition file is left alone: loading
// the definitions then tells the user.
void SetUpProgramFiles(const QString& programDir);
