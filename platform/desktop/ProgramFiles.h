#pragma once
// The program's own files, derived once at start-up from its data folder.

#include <QString>
#include <cstdint>

struct TProgramFiles {
  QString Folder;        // the data folder, with a trailing slash
  QString HelpFileName;  // TAGWRITE.HLP (our help is HTML in that folder or built in)
  QString DefFileName;   // TAGWRITE.LDF
  QString IniFileName;   // TAGWRITE.INI
  QString KeyStoreFileName;
};

TProgramFiles& ProgramFiles();

// Screen pixels per logical inch, each used for its own axis.
extern int16_t ScreenPixelsX;
extern int16_t ScreenPixelsY;
