/*
 * Tells the current modal driver, if any, before sounding the beep.
 */
#include "platform/windows/Beep.h"

#include "platform/windows/ModalDriver.h"

#include <QApplication>

void MessageBeep(unsigned type) {
  if (TModalDriver* driver = TModalDriver::Current()) driver->NoteBeep(type);
  QApplication::beep();
}
