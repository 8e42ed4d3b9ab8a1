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

// The label's unit: label files hold positions, sizes and font heights in pixels of 96 to the
// inch, whatever the screen reports; the designer scales them to the screen and the zoom.
constexpr int16_t LabelPixelsPerInch = 96;
// Label pixels per inch, each used for its own axis (both LabelPixelsPerInch).
extern const int16_t ScreenPixelsX;
extern const int16_t ScreenPixelsY;
