// Data files as other programs write them: every cell reads as the spreadsheet shows it.
#include "CellListing.h"
#include "import/ImportFile.h"
#include "import/SheetImport.h"

#include <gtest/gtest.h>

namespace {

struct TFixture {
  const char* File;
  const char* Separator;
};

// Written by LibreOffice Calc and Python's csv module (tests/import/data/README.md).
const TFixture DelimitedFixtures[] = {
    {"lo-comma-utf8.csv", ","},    {"lo-semicolon-utf8.csv", ";"}, {"lo-tab-utf8.csv", "\t"},
    {"lo-quoteall-utf8.csv", ","}, {"lo-comma-utf16.csv", ","},    {"py-comma-crlf.csv", ","},
    {"py-comma-lf.csv", ","},      {"py-semicolon-bom.csv", ";"},  {"py-quoteall-crlf.csv", ","},
    {"py-tab-utf16.txt", "\t"},    {"py-comma-utf16be.csv", ","},
};

// Every record of the file, each field as GetField gives it (empty where it says false).
QList<QStringList> ReadAll(TImportFile& file, qsizetype width) {
  QList<QStringList> rows;
  while (file.NextRecord()) {
    QStringList row;
    for (int k = 1; k <= width; ++k) {
      QString text;
      const bool found = file.GetField(k, text);
      EXPECT_EQ(found, !text.isEmpty());
      row.append(text);
    }
    rows.append(row);
  }
  return rows;
}

TEST(FixtureImportTest, DelimitedFilesReadAsTheSheetShowsThem) {
  const QList<QStringList> cells = CellListing();
  ASSERT_EQ(5, cells.size());
  for (const TFixture& f : DelimitedFixtures) {
    SCOPED_TRACE(f.File);
    QString message;
    auto file = TImportFile::Open({ImportDataPath(f.File), f.Separator, "\""}, &message);
    ASSERT_TRUE(file) << message.toStdString();
    EXPECT_EQ(cells, ReadAll(*file, cells.front().size()));
  }
}

// A spreadsheet merges as its CSV export does, from LibreOffice (.ods) and openpyxl (.xlsx),
// whether the kind says text or table.
TEST(FixtureImportTest, SpreadsheetsReadAsTheirCsvExport) {
  const QList<QStringList> cells = CellListing();
  for (const char* name : {"cells.ods", "cells.xlsx"}) {
    for (const bool ascii : {true, false}) {
      SCOPED_TRACE(name);
      QString message;
      auto file = TImportFile::Open({ImportDataPath(name), ",", "\"", ascii}, &message);
      ASSERT_TRUE(file) << message.toStdString();
      EXPECT_EQ(cells, ReadAll(*file, cells.front().size()));
      EXPECT_EQ("", file->ReadError());
    }
  }
}

TEST(FixtureImportTest, SheetsByName) {
  for (const char* name : {"cells.ods", "cells.xlsx"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(QStringList({"Addresses", "Second"}), TSheetImport::SheetNames(ImportDataPath(name)));
    TImportSource source{ImportDataPath(name), "", "", false};
    source.Sheet = "Second";
    auto file = TImportFile::Open(source);
    ASSERT_TRUE(file);
    EXPECT_EQ((QList<QStringList>{{"Sheet", "two"}, {"b1", "7"}}), ReadAll(*file, 2));
    EXPECT_EQ(QStringList({"Sheet", "two"}),
              FirstRecordFields({ImportDataPath(name) + "?sheet=Second", "", "", false}));
    source.Sheet = "Third";
    QString message;
    EXPECT_EQ(nullptr, TImportFile::Open(source, &message));
    EXPECT_TRUE(message.contains(name) && message.contains("Third")) << message.toStdString();
  }
}

// Crafted sheets end within a sheet's bounds: a row numbered past the last row is the next one,
// cells and rows repeated billions of times count as often as a sheet can hold.
TEST(FixtureImportTest, CraftedSheetsStayWithinASheetsBounds) {
  for (const char* name : {"hostile-rows.xlsx", "hostile-repeats.ods"}) {
    SCOPED_TRACE(name);
    auto file = TImportFile::Open({ImportDataPath(name), "", "", false});
    ASSERT_TRUE(file);
    int rows = 0;
    while (file->NextRecord()) {
      EXPECT_LE(file->FieldCount(), TSheetImport::MaxColumns);
      ++rows;
    }
    EXPECT_EQ(5, rows);
    EXPECT_EQ("", file->ReadError());
  }
}

}  // namespace
