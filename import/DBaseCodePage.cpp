/*
 * Turns the language driver byte of a table header into a text decoder by looking it up in a fixed
 * table. A listed byte leads either to the reader's own Windows-1252 decoder or to a converter
 * chosen by name. An unlisted byte gives nothing, and TDBaseFile::ChooseDecoder then detects the
 * encoding from the table's bytes. No state is kept between calls.
 */
#include "import/DBaseCodePage.h"

namespace {

// Entries need no order, but an Id should appear once, since the first match wins.
struct TDriver {
  uint8_t Id;
  const char* CodePage;  // a name the system's converters know; null for Windows-1252
};

// The language drivers that dBASE, FoxPro and the libraries that write their tables use.
constexpr TDriver Drivers[] = {
    {0x01, "IBM437"},       {0x02, "IBM850"},       {0x03, nullptr},        {0x04, "macintosh"},
    {0x08, "IBM865"},       {0x09, "IBM437"},       {0x0A, "IBM850"},       {0x0B, "IBM437"},
    {0x0D, "IBM437"},       {0x0E, "IBM850"},       {0x0F, "IBM437"},       {0x10, "IBM850"},
    {0x11, "IBM437"},       {0x12, "IBM850"},       {0x13, "Shift_JIS"},    {0x14, "IBM850"},
    {0x15, "IBM437"},       {0x16, "IBM850"},       {0x17, "IBM865"},       {0x18, "IBM437"},
    {0x19, "IBM437"},       {0x1A, "IBM850"},       {0x1B, "IBM437"},       {0x1C, "IBM863"},
    {0x1D, "IBM850"},       {0x1F, "IBM852"},       {0x22, "IBM852"},       {0x23, "IBM852"},
    {0x24, "IBM860"},       {0x25, "IBM850"},       {0x26, "IBM866"},       {0x37, "IBM850"},
    {0x40, "IBM852"},       {0x57, nullptr},        {0x58, nullptr},        {0x59, nullptr},
    {0x64, "IBM852"},       {0x65, "IBM866"},       {0x66, "IBM865"},       {0x67, "IBM861"},
    {0x6A, "IBM737"},       {0x6B, "IBM857"},       {0xC8, "windows-1250"}, {0xC9, "windows-1251"},
    {0xCA, "windows-1254"}, {0xCB, "windows-1253"}, {0xCC, "windows-1257"}, {0x4D, "GBK"},
    {0x4E, "windows-949"},  {0x4F, "Big5"},         {0x50, "windows-874"},  {0x78, "Big5"},
    {0x79, "windows-949"},  {0x7A, "GBK"},          {0x7B, "Shift_JIS"},    {0x7C, "windows-874"},
    {0x7D, "windows-1255"}, {0x7E, "windows-1256"}, {0x86, "IBM737"},       {0x87, "IBM852"},
    {0x88, "IBM857"},
};

}  // namespace

std::optional<TTextDecoder> DBaseCodePage(uint8_t languageDriver) {
  for (const TDriver& d : Drivers) {
    if (d.Id != languageDriver) continue;
    // Taken for 0x03 and 0x57, for example, with no converter name involved.
    if (!d.CodePage) return TTextDecoder(TTextEncoding::Cp1252);
    // 0x65, for example, asks for "IBM866".
    return TTextDecoder::ForCodePage(d.CodePage);
  }
  // Reached by 0 and by gaps in the table such as 0x05.
  return std::nullopt;
}
