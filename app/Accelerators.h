#pragma once
// Accelerator table "ACCL": every key the main window binds to a command. A command may have
// several keys; its first one is what its menu item shows, so a menu never names a key that
// does nothing.

#include <QKeyCombination>
#include <QString>
#include <vector>

struct TAccelerator {
  QKeyCombination Key;
  int Command;
};

const std::vector<TAccelerator>& Accelerators();
// The key a menu item shows for the command, as the desktop writes it ("Ctrl+X"); empty when no
// key is bound to it.
QString AcceleratorText(int command);
