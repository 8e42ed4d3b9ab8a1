// Reading a worksheet of 2,400, 24,000 and 240,000 rows from an .xlsx file, five cells a row
// (text, a whole number, a decimal, a date and text): the sheet streams, so memory should not grow
// with the rows. PeakHeapKB is the most heap the read held above what was in use before it,
// PeakRssMB the process's peak resident size during the read.
#include "ReadMeasure.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <zip.h>

namespace {

const QByteArray Workbook =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Data" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray Relations =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
const QByteArray Styles =
    R"(<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy-mm-dd"/></numFmts><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="2"/><xf numFmtId="164"/></cellXfs></styleSheet>)";

// The sheet's XML goes to a file a block at a time, and libzip deflates it from there, so that
// making the file does not raise the peak.
QString WriteSheetXml(const QString& path, int rows) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(
      R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)");
  QByteArray block;
  for (int r = 1; r <= rows; ++r) {
    const QByteArray n = QByteArray::number(r);
    block += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>Ms J. M\xC3\xBCller " + n +
             "</t></is></c><c r=\"B" + n + "\"><v>" + n + "</v></c><c r=\"C" + n + "\" s=\"1\"><v>" + n +
             ".25</v></c><c r=\"D" + n + "\" s=\"2\"><v>" + QByteArray::number(40000 + r % 9000) + "</v></c><c r=\"E" +
             n + "\" t=\"inlineStr\"><is><t>" + n + " High Street</t></is></c></row>";
    if (block.size() > 64 * 1024 || r == rows) file.write(block), block.clear();
  }
  file.write("</sheetData></worksheet>");
  return path;
}

bool AddBuffer(zip_t* archive, const char* name, const QByteArray& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
  return source && zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) >= 0;
}

QString SheetFile(int rows) {
  static QTemporaryDir dir;
  static std::map<int, QString> made;
  QString& path = made[rows];
  if (!path.isEmpty()) return path;
  const QString xml = WriteSheetXml(dir.filePath(QString("%1.xml").arg(rows)), rows);
  const QString xlsx = dir.filePath(QString("%1.xlsx").arg(rows));
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(xlsx).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  AddBuffer(archive, "xl/workbook.xml", Workbook);
  AddBuffer(archive, "xl/_rels/workbook.xml.rels", Relations);
  AddBuffer(archive, "xl/styles.xml", Styles);
  zip_file_add(archive, "xl/worksheets/sheet1.xml", zip_source_file(archive, QFile::encodeName(xml).constData(), 0, -1),
               0);
  if (zip_close(archive) != 0) return {};
  QFile::remove(xml);
  return path = xlsx;
}

void BM_ReadXlsx(benchmark::State& state) {
  const int rows = int(state.range(0));
  MeasureRead(state, {SheetFile(rows), "", "", false}, rows, 5);
}
BENCHMARK(BM_ReadXlsx)->Arg(2400)->Arg(24000)->Arg(240000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
