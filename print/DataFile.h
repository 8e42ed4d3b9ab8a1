#pragma once
// The data file of a merge, opened for every caller by OpenDataFile: the Print command, the
// preview and the command-line print. Its name is the label's as stored, found as every name a
// label stores is (as stored, beside the label file, in the data folder); a heading line is read
// as the fields' names when the settings say the first record is one. The job that opens it owns
// it, and closing is its end.

#include "import/ImportSettings.h"
#include "objects/PrintContext.h"

#include <QString>
#include <QStringList>
#include <memory>

class TImportFile;

class TDataFile : public TImportRecord {
public:
  TDataFile(std::unique_ptr<TImportFile> file, QStringList headings);
  ~TDataFile() override;
  TDataFile(const TDataFile&) = delete;
  TDataFile& operator=(const TDataFile&) = delete;

  // The next record becomes the current one; false at the end of the data.
  bool NextRecord();
  QString Field(int fieldNo) const override;
  QStringList Headings() const override { return Heading; }
  // Why the data ended before its end (a stream without end, a database failing while read);
  // empty when it ended as data ends. The job then fails instead of reporting success.
  QString ReadError() const;

private:
  std::unique_ptr<TImportFile> File;
  QStringList Heading;
};

struct TDataFileError {
  // "Cannot locate import file NAME" when no file of that name is found or it cannot be read;
  // "Cannot open import file" for a delimited file that cannot be opened, which the designer shows
  // with a beep; the reader's own message naming the source and the reason for a spreadsheet, a
  // database or a refused stream; empty for a dBASE table that is not one this reader
  // understands, whose callers say what they will.
  QString Text;
  bool Located = false;  // a file was found, but could not be opened as its kind
  QString Path;          // the file found, when one was
};

// settings.FileName resolved against labelFile and opened as the settings say; null, with error
// filled in, when it cannot be.
std::unique_ptr<TDataFile> OpenDataFile(const TImportSettings& settings, const QString& labelFile,
                                        TDataFileError* error = nullptr);
