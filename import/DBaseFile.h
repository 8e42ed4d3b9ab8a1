#pragma once
// A dBASE table read as an import file (dBASE III and IV, FoxPro): the fields of each record as
// their stored characters, whatever their type, with spaces around them removed. Deleted records
// are skipped; the end of the data is the first record that cannot be read whole, so a wrong
// record count in the header does not matter. The text is in the code page the header names
// (its language driver byte); a table that names none is UTF-8 or Windows-1252 as the records'
// bytes tell. Memo fields give the text of their memo from the memo file beside the table (see
// TMemoFile), an empty text when there is none.

#include "import/FileReader.h"
#include "import/ImportFile.h"
#include "import/MemoFile.h"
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
  void ChooseDecoder(uint8_t languageDriver);
  void OpenMemo(const QString& fileName, uint8_t version);
  void ReadRecord(qint64 n);

  TFileReader File;
  TTextDecoder Decoder{TTextEncoding::Cp1252};
  std::unique_ptr<TMemoFile> Memo;  // null: the table has no memo fields or no memo file
  int HeaderLength = 0;             // where record 1 starts
  int RecordLength = 0;
  std::vector<uint8_t> FieldLengths;
  std::vector<char> FieldTypes;  // 'C', 'N', 'D', 'L', 'M', ... as the descriptors say
  QByteArray Record;             // the bytes of the current record, RecordLength of them
  qint64 CurrentRecord = 0;      // number (from 1) of the record in Record, 0 when there is none
  qint64 RecordCounter = 0;      // the last record NextRecord asked for
  bool AtEnd = false;            // the last read met the end of the file
};
