#include "platform/desktop/KeyStore.h"

#include "platform/desktop/Profile.h"

namespace {

QString& StoreFile() {
  static QString file;
  return file;
}

const char* const Root = "HKEY_CLASSES_ROOT";

}  // namespace

void SetKeyStoreFile(const QString& fileName) { StoreFile() = fileName; }

bool RegQueryValue(const QString& subKey, QString* value) {
  if (StoreFile().isEmpty()) return false;
  // A marker no real value can hold tells an absent key from an empty one.
  const QString absent = QStringLiteral("\x01");
  const QString v = GetPrivateProfileString(Root, subKey, absent, StoreFile(), 255);
  if (v == absent) return false;
  *value = v;
  return true;
}

bool RegSetValue(const QString& subKey, const QString& value) {
  return !StoreFile().isEmpty() && WritePrivateProfileString(Root, subKey, value, StoreFile());
}
