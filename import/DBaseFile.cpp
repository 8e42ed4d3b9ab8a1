#include "import/DBaseFile.h"

#include "import/DBaseCodePage.h"

#include <QtEndian>
#include <algorithm>
#include <array>

namespace {

constexpr int HeaderSize = 32;
constexpr int DescriptorSize = 32;

bool KnownVersion(uint8_t version) { return version == 0x03 || version == 0x83 || version == 0xF5 || version == 0x8B; }

int16_t Int16At(const char* bytes) { return qFromLittleEndian<int16_t>(bytes); }

}  // namespace

std::unique_ptr<TDBaseFile> TDBaseFile::Open(const QString& fileName) {
  std::unique_ptr<TDBaseFile> file(new TDBaseFile);
  if (!file->File.Open(fileName) || !file->ReadHeader()) return nullptr;
  file->ReadRecord(1);
  file->RecordCounter = 0;
  return file;
}

// Lengths that would make a record or the field list outgrow what the reader holds are refused
// here, like any other table it cannot read.
bool TDBaseFile::ReadHeader() {
  std::array<char, HeaderSize> header;
  if (File.Read(header.data(), HeaderSize) < HeaderSize || !KnownVersion(uint8_t(header[0]))) return false;
  const QString fileName = File.FileName();
  HeaderLength = Int16At(&header[8]);
  RecordLength = Int16At(&header[10]);
  const int fieldCount = (HeaderLength - HeaderSize) / DescriptorSize;
  if (fieldCount < 1 || fieldCount > MaxFields || RecordLength < 1 || RecordLength > MaxRecordLength) return false;
  std::array<char, DescriptorSize> descriptor;
  for (int i = 0; i < fieldCount; ++i) {
    if (File.Read(descriptor.data(), DescriptorSize) < DescriptorSize) return false;
    FieldLengths.push_back(uint8_t(descriptor[16]));
    FieldTypes.push_back(descriptor[11]);
  }
  ChooseDecoder(uint8_t(header[29]));
  OpenMemo(fileName, uint8_t(header[0]));
  return true;
}

void TDBaseFile::ChooseDecoder(uint8_t languageDriver) {
  if (std::optional<TTextDecoder> codePage = DBaseCodePage(languageDriver))
    Decoder = std::move(*codePage);
  else
    Decoder = TTextDecoder(DetectEncoding(File, HeaderLength));
}

void TDBaseFile::OpenMemo(const QString& fileName, uint8_t version) {
  if (std::find(FieldTypes.begin(), FieldTypes.end(), 'M') != FieldTypes.end())
    Memo = TMemoFile::OpenBeside(fileName, version);
}

// A record that cannot be read whole is the end of the data. A failed seek keeps the record held.
void TDBaseFile::ReadRecord(qint64 n) {
  if (!File.Seek((n - 1) * RecordLength + HeaderLength)) {
    AtEnd = true;
    return;
  }
  Record.resize(RecordLength);
  AtEnd = File.Read(Record.data(), RecordLength) < RecordLength;
  CurrentRecord = AtEnd ? 0 : n;
}

bool TDBaseFile::NextRecord() {
  do ReadRecord(++RecordCounter);
  while (!AtEnd && Record[0] != ' ');
  return !AtEnd;
}

// A field that reaches past the record's length (a damaged header) keeps only the bytes inside
// the record. A zero byte ends the text, as some programs pad with zeros instead of spaces.
bool TDBaseFile::GetField(int fieldNo, QString& dest) {
  dest.clear();
  if (fieldNo < 1 || fieldNo > FieldCount()) return false;
  if (CurrentRecord == 0) return true;
  qsizetype offset = 1;
  for (int k = 0; k < fieldNo - 1; ++k) offset += FieldLengths[k];
  QByteArrayView value = QByteArrayView(Record).sliced(std::min(offset, Record.size()));
  value = value.first(std::min<qsizetype>(value.size(), FieldLengths[fieldNo - 1]));
  if (const qsizetype zero = value.indexOf('\0'); zero >= 0) value = value.first(zero);
  while (value.endsWith(' ')) value.chop(1);
  while (value.startsWith(' ')) value = value.sliced(1);
  if (FieldTypes[fieldNo - 1] == 'M') {
    dest = Memo ? Decoder.Whole(Memo->Text(value)) : QString();
    return true;
  }
  dest = Decoder.Whole(value);
  return true;
}
