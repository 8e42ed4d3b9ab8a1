#pragma once
// A label's import settings, shared by all its import fields: which data file, and how to read it.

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
