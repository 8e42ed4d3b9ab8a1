#pragma once
// Settings files with the old profile semantics: section and key names compare without regard
// to case, a write creates the file and the section when missing, and every other line is kept.

#include <QString>

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& fileName);
// At most maxChars characters of the value, or the default when the key is absent.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName, int maxChars = 127);
// Written through a temporary file and renamed, so a failed write leaves the old file.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);
