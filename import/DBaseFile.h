#pragma once
// A dBASE table read as an import file (dBASE III and IV, FoxPro): the fields of each record as
// their stored characters, whatever their type, with spaces around them removed. Deleted records
// are skipped; the end of the data is the first record that cannot be read whole, so a wrong
// record count in the header does not matter. Whether the text is UTF-8 or Windows-1252 is told
// by the records' bytes alone, the header being binary.

#include "import/FileReader.h"
#include "import/ImportFile.h"
#include "import/TextEncoding.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class TDBaseFile : public TImportFile {
public:
  static constexpr int MaxFields = 255;
  static constexpr int MaxRecordLength = 5020;

  // Null when the file cannot be opened for reading or its header is not one this reader
  // understands (see TImportFile::Open). Record 1 is read at once.
  static std::unique_ptr<TDBaseFile> Open(const QString& fileName);

  bool NextRecord() override;
  bool GetField(int fieldNo, QString& dest) override;
  int FieldCount() override { return int(FieldLengths.size()); }

private:
  TDBaseFile() = default;
  bool ReadHeader();
  void ReadRecord(qint64 n);

  TFileReader File;
  TTextEncoding Encoding = TTextEncoding::Cp1252;
  int HeaderLength = 0;  // where record 1 starts
  int RecordLength = 0;
  std::vector<uint8_t> FieldLengths;
  QByteArray Record;         // the bytes of the current record, RecordLength of them
  qint64 CurrentRecord = 0;  // number (from 1) of the record in Record, 0 when there is none
  qint64 RecordCounter = 0;  // the last record NextRecord asked for
  bool AtEnd = false;        // the last read met the end of the file
};
