/*
 * Turns the record's two spacing texts into numbers.
 */
#include "dialogs/GridSettings.h"

#include "platform/windows/Validator.h"

#include <cstring>

namespace {

// strnlen stops at the field's end, so a text that fills all its bytes without a zero is not read
// past it.
QString FieldText(const char* field, size_t size) { return QString::fromLatin1(field, int(strnlen(field, size))); }

}  // namespace

bool GridSpacing(const TGridSettings& grid, double& horz, double& vert) {
  return TextToReal(FieldText(grid.HorzText, sizeof grid.HorzText), horz) &&
         TextToReal(FieldText(grid.VertText, sizeof grid.VertText), vert);
}
