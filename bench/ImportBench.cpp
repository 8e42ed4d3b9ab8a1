// Reading an address list of 2,400, 24,000 and 240,000 records, as an ASCII delimited file and as
// a dBASE table: every record, five fields each. Time should grow with the records, memory not:
// PeakHeapKB is the most heap the read held above what was in use before it, PeakRssMB the
// process's peak resident size during the read (from a reset of the peak where the system lets us).
#include "ReadMeasure.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int FieldsPerRecord = 5;
constexpr int FieldLength = 24;

QByteArray Value(int record, int field) {
  static const char* const kinds[FieldsPerRecord] = {"Ms J. M\xC3\xBCller %1", "%1 High Street", "Leeds %1", "LS%1 4AB",
                                                     "Account %1"};
  return QString::fromUtf8(kinds[field]).arg(record).toUtf8();
}

// Written a thousand records at a time, so that making the file does not raise the peak.
QString WriteFile(const QString& path, int records, bool ascii) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  if (!ascii) {
    QByteArray header(32, '\0');
    header[0] = 0x03;
    qToLittleEndian(uint32_t(records), header.data() + 4);
    qToLittleEndian(int16_t(32 + 32 * FieldsPerRecord + 1), header.data() + 8);
    qToLittleEndian(int16_t(1 + FieldsPerRecord * FieldLength), header.data() + 10);
    for (int f = 0; f < FieldsPerRecord; ++f) {
      QByteArray descriptor(32, '\0');
      descriptor.replace(0, 2, "F" + QByteArray::number(f));
      descriptor[11] = 'C';
      descriptor[16] = char(FieldLength);
      header += descriptor;
    }
    file.write(header + '\x0D');
  }
  QByteArray block;
  for (int r = 0; r < records; ++r) {
    if (!ascii) block += ' ';
    for (int f = 0; f < FieldsPerRecord; ++f) {
      if (ascii)
        block += (f ? ";\"" : "\"") + Value(r, f) + '"';
      else
        block += Value(r, f).leftJustified(FieldLength, ' ', true);
    }
    if (ascii) block += "\r\n";
    if (block.size() > 64 * 1024 || r + 1 == records) file.write(block), block.clear();
  }
  if (!ascii) file.write("\x1A");
  return path;
}

QString DataFile(int records, bool ascii) {
  static QTemporaryDir dir;
  static std::map<std::pair<int, bool>, QString> made;
  QString& path = made[{records, ascii}];
  if (path.isEmpty())
    path = WriteFile(dir.filePath(QString("%1.%2").arg(records).arg(ascii ? "txt" : "dbf")), records, ascii);
  return path;
}

void BM_ReadImport(benchmark::State& state, bool ascii) {
  const int records = int(state.range(0));
  MeasureRead(state, {DataFile(records, ascii), ";", "\"", ascii}, records, FieldsPerRecord);
}

void BM_ReadAscii(benchmark::State& state) { BM_ReadImport(state, true); }
void BM_ReadDBase(benchmark::State& state) { BM_ReadImport(state, false); }
BENCHMARK(BM_ReadAscii)->Arg(2400)->Arg(24000)->Arg(240000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDBase)->Arg(2400)->Arg(24000)->Arg(240000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
