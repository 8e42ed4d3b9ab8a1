#include "platform/desktop/ProgramFiles.h"

int16_t ScreenPixelsX = 96;
int16_t ScreenPixelsY = 96;

TProgramFiles& ProgramFiles() {
  static TProgramFiles files;
  return files;
}
