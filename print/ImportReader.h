#pragma once
// The print job's import hooks on the program's import file (import/Import.h): the job opens the
// label's data file, takes a record for every new label, and the import fields read their field
// of it while they print. Installed at start-up.

#include "print/ImportHooks.h"

class TImportReader : public TImportHooks {
public:
  // An ASCII file that cannot be opened is told with a beep and "Cannot open import file",
  // owned by no window; a dBASE table that fails its header check ends the job without a word.
  bool Open(const QString& fileName, const TImportSettings& settings, QWidget* owner) override;
  bool NextRecord() override;
  QString ReadError() const override;
  void Close() override;
};

// The program's reader, installed as the print job's hooks.
void InstallImportReader();
