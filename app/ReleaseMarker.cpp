/*
 * Stores a release number as text under a subkey, unless the number already there is as high or
 * higher.
 */
#include "app/ReleaseMarker.h"

#include "platform/desktop/KeyStore.h"

namespace {

// Leading blanks skipped; text that is not a number reads as 0.
int ParseMarker(const QString& text) {
  // Eleven characters hold a sign and ten digits. "12abc" reads as 12; a lone sign or an
  // overflowing number reads as 0.
  const QString t = text.left(11).trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == '-' || t[end] == '+')) ++end;
  while (end < t.size() && t[end].isDigit()) ++end;
  bool ok = false;
  const int v = t.left(end).toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

bool WriteReleaseMarker(const QString& key, int release) {
  const QString subKey = key + "\\ERelease";
  QString stored;
  const bool write = !RegQueryValue(subKey, &stored) || ParseMarker(stored) < release;
  if (write) RegSetValue(subKey, QString::number(release));
  return write;
}
