#pragma once
// What the print run needs of the import reader: whether a label has import fields, and the one
// open data file, a record at a time. The reader installs its hooks at start-up; until then no
// label has import fields and printing never opens a file.

#include "import/ImportSettings.h"

#include <QString>

class QWidget;
class TWindowsObject;

class TImportHooks {
public:
  virtual ~TImportHooks() = default;
  // The canvas holds at least one import field or another object that prints
  // from the current record (a barcode of an import field).
  virtual bool HasImport(const TWindowsObject& canvas) const;
  // Opens the data file as the settings say; false when it cannot (the reader has told the
  // user, owner owning its message, where there is something to tell).
  virtual bool Open(const QString& fileName, const TImportSettings& settings, QWidget* owner) = 0;
  // The next record becomes the current one; false at the end of the data.
  virtual bool NextRecord() = 0;
  // Why the data ended before its end (a stream without end, a database that failed while read);
  // empty when it ended as data ends. The job then fails instead of reporting success.
  virtual QString ReadError() const { return {}; }
  virtual void Close() = 0;
};

// The installed hooks; none until the reader installs them.
TImportHooks* ImportHooks();
void SetImportHooks(TImportHooks* hooks);

// A child of the canvas is of the import field's kind or reads the import record.
bool HasImportField(const TWindowsObject& canvas);
