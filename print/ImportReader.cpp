/*
 * Passes the print job's hook calls on to the import functions.
 */
#include "print/ImportReader.h"

#include "import/Import.h"
#include "platform/windows/Beep.h"
#include "platform/windows/MessageBox.h"

bool TImportReader::Open(const QString& fileName, const TImportSettings& settings, QWidget*) {
  if (OpenImport(fileName, settings.Separator, settings.Quote, settings.Ascii == 1)) return true;
  // An empty message means the failure is not shown.
  if (const QString message = ImportOpenMessage(); !message.isEmpty()) {
    MessageBeep(0);
    MessageBox(nullptr, message, QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
  }
  return false;
}

// Without the leading colons this would call itself without end.
bool TImportReader::NextRecord() { return ::NextRecord(); }

void TImportReader::Close() { CloseImport(); }

void InstallImportReader() {
  // Static, because the hooks keep only its address.
  static TImportReader reader;
  SetImportHooks(&reader);
}
