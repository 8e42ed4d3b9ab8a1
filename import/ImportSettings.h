#pragma once
// The label's import settings: which data file its import fields read and how. The canvas holds
// them (they are part of its record); every import field of the label shares them.

#include <QString>
#include <cstdint>

struct TImportSettings {
  QString FileName;  // null: asked for when printing
  QString Separator = ",";
  QString Quote = "\"";
  uint16_t IgnoreFirstRecord = 0;  // 1: the first record of an ASCII file is a heading
  uint16_t Ascii = 1;              // 1: an ASCII delimited file
  uint16_t Dbase = 0;              // 1: a dBASE file
};
