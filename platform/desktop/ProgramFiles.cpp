/*
 * Defines both axis resolutions and the one shared TProgramFiles, created on first use.
 */
#include "platform/desktop/ProgramFiles.h"

const int16_t ScreenPixelsX = LabelPixelsPerInch;
const int16_t ScreenPixelsY = LabelPixelsPerInch;

TProgramFiles& ProgramFiles() {
  static TProgramFiles files;
  return files;
}
