/*
 * Notes the beep with the current modal driver, if any, and sounds it either way.
 */
#include "platform/Beep.h"

#include "platform/ModalDriver.h"

#include <QApplication>

void MessageBeep(unsigned type) {
  if (TModalDriver* driver = TModalDriver::Current()) driver->NoteBeep(type);
  QApplication::beep();
}
