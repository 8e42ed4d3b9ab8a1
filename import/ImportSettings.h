#pragma once
// The label's import settings: which data file its import fields read and how. The canvas holds
// them (they are part of its record); every import field of the label shares them.

#include <QString>
#include <cstdint>

struct TImportSettings {
  QString FileName;  // null: asked for when printing
  QString Separator = ",";
  QString Quote = "\"";
  uint16_t IgnoreFirstRecord = 0;
  uint16_t Ascii = 1;
  uint16_t Dbase = 0;
};
