#pragma once
// The stand-in for the system's registration database: one small settings file of our own.

#include <QString>

void SetKeyStoreFile(const QString& fileName);
// False when the key has no value (or the store cannot be read).
bool RegQueryValue(const QString& subKey, QString* value);
bool RegSetValue(const QString& subKey, const QString& value);
