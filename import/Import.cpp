/*
 * Keeps one import reader for the whole program and passes the reading calls on to it; while none
 * is open they answer false, 0 or an empty text.
 */
#include "import/Import.h"

#include "import/FileReader.h"
#include "import/ImportFile.h"

#include <memory>

namespace {

std::unique_ptr<TImportFile> OpenFile;
QString OpenMessage;

}  // namespace

bool ImportFileExists(const QString& name) {
  TFileReader file;
  return file.Open(name);
}

bool OpenImport(const QString& name, const QString& separator, const QString& quote, bool isAscii) {
  // The old reader goes first; the assignment alone would hold both files open while the new one
  // is tried.
  OpenFile.reset();
  OpenFile = TImportFile::Open({name, separator, quote, isAscii}, &OpenMessage);
  return OpenFile != nullptr;
}

QString ImportOpenMessage() { return OpenMessage; }

bool NextRecord() { return OpenFile && OpenFile->NextRecord(); }

bool GetField(int fieldNo, QString& dest) {
  dest.clear();
  return OpenFile && OpenFile->GetField(fieldNo, dest);
}

int FieldCount() { return OpenFile ? OpenFile->FieldCount() : 0; }

QString ImportReadError() { return OpenFile ? OpenFile->ReadError() : QString(); }

void CloseImport() { OpenFile.reset(); }
