#pragma once
// The code page a dBASE or FoxPro table names in its header (byte 29, the language driver): DOS
// tables are in an OEM code page (437, 850, ...), Windows ones in an ANSI one (1252, 1250, ...).

#include "import/TextEncoding.h"

#include <cstdint>
#include <optional>

// The decoder for the header's byte; nothing when the byte is 0 (not said) or one this reader
// does not know, and the table's own bytes must tell.
std::optional<TTextDecoder> DBaseCodePage(uint8_t languageDriver);
