/*
 * Checks how delimited text is split into records and fields: separators, quotes, line ends, zero
 * bytes, encodings and length limits. Each test writes its bytes to a temporary folder, opens them
 * through TImportFile::Open and walks the result with NextRecord, GetField and FieldCount. That
 * walk is mainly in ExpectRecords, which also insists on the end of the file and so has to come
 * last. The table of cases covers the splitting rules, the single tests what depends on the
 * reader's limits and buffer.
 */
#include "ImportFixture.h"
#include "import/AsciiImport.h"
#include "import/FileReader.h"

#include <gtest/gtest.h>

namespace {

// A record as GetField gives it: fields 1 to n (an empty text where GetField says false), and
// FieldCount. Field n + 1 must give false.
struct TExpected {
  QStringList Fields;
  // Can be less than Fields.size(), since an empty field ends the count: "a;;c" has three fields
  // and the count 1, and a record whose first field is empty counts 0.
  int Count;
};

struct TAsciiCase {
  const char* Name;
  QByteArray File;
  QString Separator;
  QString Quote;
  std::vector<TExpected> Records;
};

// Reads on from where the file stands, so a caller may take records off first. A failed ASSERT
// leaves only this function; the calling test runs on.
void ExpectRecords(TImportFile& file, const std::vector<TExpected>& records) {
  for (size_t r = 0; r < records.size(); ++r) {
    SCOPED_TRACE("record " + std::to_string(r + 1));
    ASSERT_TRUE(file.NextRecord());
    const QStringList& fields = records[r].Fields;
    // Not empty, so that a GetField which returns false without clearing the text is noticed.
    QString text = "unchanged";
    for (int k = 1; k <= fields.size(); ++k) {
      EXPECT_EQ(!fields[k - 1].isEmpty(), file.GetField(k, text)) << "field " << k;
      EXPECT_EQ(fields[k - 1], text) << "field " << k;
    }
    EXPECT_FALSE(file.GetField(int(fields.size()) + 1, text));
    EXPECT_EQ(records[r].Count, file.FieldCount());
  }
  EXPECT_FALSE(file.NextRecord());
  EXPECT_FALSE(file.NextRecord());
  QString text;
  EXPECT_FALSE(file.GetField(1, text));
  EXPECT_EQ(0, file.FieldCount());
}

class AsciiImportTest : public ::testing::Test {
protected:
  std::unique_ptr<TImportFile> Open(const QByteArray& bytes, const QString& separator = ",",
                                    const QString& quote = "\"") {
    Folder.WriteAll("data.txt", bytes);
    return TImportFile::Open({Folder.Path("data.txt"), separator, quote, true});
  }

  TTempFolder Folder;
};

// A line end is one CR or LF and, if another follows at once, that one too: "a\n\n\nb" is a, an
// empty line ended by the third LF, and b. Doubled quotes apart, a quote is dropped only at either
// end of a field: in "#a;b#c;d#e#" the first # hides the semicolon and goes, the second ends the
// hiding but stays as text, and d#e# loses just its last. Literals with zero bytes need Bytes(),
// as a plain one would end at the first.
const TAsciiCase Cases[] = {
    {"separator inside quotes", "Smith;#1; High St#;42\r\n", ";", "#", {{{"Smith", "1; High St", "42"}, 3}}},
    {"empty field gives false and ends the count", "a;;c\r\n", ";", "\"", {{{"a", "", "c"}, 1}}},
    {"line end inside quotes belongs to the field",
     "\"Leeds\r\nLS1\";x\r\nnext\r\n",
     ";",
     "\"",
     {{{"Leeds\r\nLS1", "x"}, 2}, {{"next"}, 1}}},
    {"last line without a line end", "a\r\nb", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"CR LF", "a,1\r\nb,2\r\n", ",", "\"", {{{"a", "1"}, 2}, {{"b", "2"}, 2}}},
    {"LF alone", "a,1\nb,2\n", ",", "\"", {{{"a", "1"}, 2}, {{"b", "2"}, 2}}},
    {"LF CR", "a,1\n\rb,2\n\r", ",", "\"", {{{"a", "1"}, 2}, {{"b", "2"}, 2}}},
    {"CR alone", "a\rb\r", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"empty line between CR LF lines is one empty record",
     "a\r\n\r\nb\r\n",
     ",",
     "\"",
     {{{"a"}, 1}, {{""}, 0}, {{"b"}, 1}}},
    {"two LF end one line together", "a\n\nb\n", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"two CR end one line together", "a\r\rb", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"three LF: the third starts an empty line", "a\n\n\nb", ",", "\"", {{{"a"}, 1}, {{""}, 0}, {{"b"}, 1}}},
    {"a lone line end is no record", "\r\n", ",", "\"", {}},
    {"empty lines behind the last CR LF record are none", "a\r\nb\r\n\r\n\r\n", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"empty lines behind the last LF record are none", "a\nb\n\n\n\n", ",", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"empty lines before a record still count",
     "a\r\n\r\n\r\nb\r\n\r\n",
     ",",
     "\"",
     {{{"a"}, 1}, {{""}, 0}, {{""}, 0}, {{"b"}, 1}}},
    {"empty separator: every line is one field", "a;b,c\r\nd\r\n", "", "\"", {{{"a;b,c"}, 1}, {{"d"}, 1}}},
    {"only the first character of the separator counts", "a;b|c\r\n", ";|", "\"", {{{"a", "b|c"}, 2}}},
    {"empty quote: no quoting", "\"a;b\";c\r\n", ";", "", {{{"\"a", "b\"", "c"}, 3}}},
    {"a doubled quote inside a quoted field is one", "#a##b#;x\r\n", ";", "#", {{{"a#b", "x"}, 2}}},
    {"doubled quotes as spreadsheets write them",
     "\"He said \"\"hi\"\"\",\"\"\"\"\"\",\"a,\"\"b\"\"\"\n",
     ",",
     "\"",
     {{{"He said \"hi\"", "\"\"", "a,\"b\""}, 3}}},
    {"quotes inside an unquoted field stay", "a\"\"b,c\n", ",", "\"", {{{"a\"\"b", "c"}, 2}}},
    {"a pair of quotes alone is empty", "\"\";x\r\n", ";", "\"", {{{"", "x"}, 0}}},
    {"a quote is removed at either end on its own", "#a;b#c;d#e#\r\n", ";", "#", {{{"a;b#c", "d#e"}, 2}}},
    {"unclosed quote runs to the end of the file", "\"a;b\r\nc;d", ";", "\"", {{{"a;b\r\nc;d"}, 1}}},
    {"spaces are kept", " a , b \r\n", ",", "\"", {{{" a ", " b "}, 2}}},
    {"empty file has no record", "", ",", "\"", {}},
    {"a zero byte ends the record's text, not the line", Bytes("ab\0cd;e\r\nx"), ";", "\"", {{{"ab"}, 1}, {{"x"}, 1}}},
    {"a zero byte closes open quotes", Bytes("\"a\0\r\nb"), ";", "\"", {{{"a"}, 1}, {{"b"}, 1}}},
    {"UTF-8",
     "M\xC3\xBCller;Z\xC3\xBC"
     "rich\r\n",
     ";",
     "\"",
     {{{"Müller", "Zürich"}, 2}}},
    {"UTF-8 with a byte order mark",
     "\xEF\xBB\xBFZo\xC3\xAB;\xE2\x82\xAC"
     "5\r\n",
     ";",
     "\"",
     {{{"Zoë", "€5"}, 2}}},
    {"UTF-8 beyond the BMP", "\xF0\x9F\x93\xA6;x\n", ";", "\"", {{{"\U0001F4E6", "x"}, 2}}},
    {"Windows-1252",
     "M\xFCller;\x80"
     "5;\x93q\x94\r\n",
     ";",
     "\"",
     {{{"Müller", "€5", "\u201Cq\u201D"}, 3}}},
    {"one invalid sequence makes the whole file Windows-1252",
     "M\xC3\xBCller\r\nM\xFCller\r\n",
     ";",
     "\"",
     {{{"MÃ¼ller"}, 1}, {{"Müller"}, 1}}},
    {"overlong UTF-8 is not UTF-8", "\xC0\xAF\r\n", ";", "\"", {{{"À¯"}, 1}}},
    {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80\r\n", ";", "\"", {{{"í\u00A0€"}, 1}}},
    {"sequence cut off at the end is not UTF-8", "ab\xC3", ";", "\"", {{{"abÃ"}, 1}}},
    {"UTF-16 little-endian with a byte order mark",
     Bytes("\xFF\xFEM\0\xFC\0;\0\x3D\xD8\xE6\xDC\r\0\n\0x\0\r\0\n\0"),
     ";",
     "\"",
     {{{"Mü", "\U0001F4E6"}, 2}, {{"x"}, 1}}},
    {"UTF-16 big-endian with a byte order mark",
     Bytes("\xFE\xFF\0M\0\xFC\0;\x04\x14\0\n"),
     ";",
     "\"",
     {{{"Mü", "\u0414"}, 2}}},
    {"a byte order mark in a Windows-1252 file is text", "\xEF\xBB\xBF\xFC\r\n", ";", "\"", {{{"ï»¿ü"}, 1}}},
};

TEST_F(AsciiImportTest, RecordsFieldsAndCounts) {
  for (const TAsciiCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    auto file = Open(c.File, c.Separator, c.Quote);
    ASSERT_TRUE(file);
    ExpectRecords(*file, c.Records);
  }
}

// The first separator lies behind 20000 characters, past the record's limit, so ",tail" is dropped
// with the rest of its line and one field remains. The second long line ends in a lone LF:
// skipping must stop at either kind of line end.
TEST_F(AsciiImportTest, OverlongLineIsCutAndTheNextLineFollows) {
  const QByteArray longLine(20000, 'x');
  auto file = Open(longLine + ",tail\r\nSmith,Leeds\r\n" + longLine + "\nJones,York");
  ASSERT_TRUE(file);
  const QString cut = QString(TImportFile::MaxFieldLength, 'x');
  ExpectRecords(*file, {{{cut}, 1}, {{"Smith", "Leeds"}, 2}, {{cut}, 1}, {{"Jones", "York"}, 2}});
}

TEST_F(AsciiImportTest, LongestRecordIsWholeAndItsLineEndIsOne) {
  // 16383 characters fill the record exactly; its CR LF must not leave an empty record behind.
  auto file = Open(QByteArray(TAsciiImport::MaxRecordLength - 3, 'x') + ",ab\r\nnext\r\n");
  ASSERT_TRUE(file);
  ExpectRecords(*file, {{{QString(TImportFile::MaxFieldLength, 'x'), "ab"}, 2}, {{"next"}, 1}});
}

// The 3000 lines make about 32000 characters, more than a record holds. What lies past the cut
// must still count as quoted up to the closing quote, or the leftover line breaks would start
// records of their own before Jones.
TEST_F(AsciiImportTest, OverlongQuotedFieldWithLineBreaksCostsOneRecord) {
  QByteArray notes = "\"";
  for (int i = 0; i < 3000; ++i) notes += "line " + QByteArray::number(i) + "\r\n";
  auto file = Open("Smith," + notes + "\",Leeds\r\nJones,York\r\n");
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  QString text;
  EXPECT_TRUE(file->GetField(1, text));
  EXPECT_EQ("Smith", text);
  EXPECT_TRUE(file->GetField(2, text));
  EXPECT_EQ(TImportFile::MaxFieldLength, text.size());
  EXPECT_TRUE(text.startsWith("line 0\r\nline 1\r\n"));
  EXPECT_FALSE(file->GetField(3, text));  // "Leeds" lay past the cut
  ExpectRecords(*file, {{{"Jones", "York"}, 2}});
}

// Cuts never leave half of a character beyond the BMP (two UTF-16 units) behind.
TEST_F(AsciiImportTest, LongFieldIsCutToItsLength) {
  // Four bytes in UTF-8, two units in UTF-16. After 2047 w it would take units 2048 and 2049, so
  // the cut at 2048 drops it whole. The z is still found because the record is split before a
  // field is cut.
  const QByteArray parcel = "\xF0\x9F\x93\xA6";
  auto file = Open(QByteArray(3000, 'y') + ";z\r\n" + QByteArray(2047, 'w') + parcel + ";z\r\n", ";");
  ASSERT_TRUE(file);
  ExpectRecords(*file, {{{QString(2048, 'y'), "z"}, 2}, {{QString(2047, 'w'), "z"}, 2}});
}

// MaxRecordLength - 11 letters, the separator and nine b leave one unit free, too little for the
// parcel's two. The next record starts with an empty field, so a half left over from the cut would
// show there.
TEST_F(AsciiImportTest, RecordCutDoesNotSplitACharacter) {
  const QByteArray parcel = "\xF0\x9F\x93\xA6";  // its first unit would be the record's last
  auto file = Open(QByteArray(TAsciiImport::MaxRecordLength - 11, 'a') + ";bbbbbbbbb" + parcel + "\n;b\n", ";");
  ASSERT_TRUE(file);
  ExpectRecords(*file, {{{QString(TImportFile::MaxFieldLength, 'a'), "bbbbbbbbb"}, 2}, {{"", "b"}, 0}});
}

TEST_F(AsciiImportTest, LineEndsAndCharactersAcrossTheReadBuffer) {
  // A CR LF whose LF starts the next buffer is one line end; a UTF-8 sequence split by the
  // buffer boundary is one character.
  const qsizetype n = TFileReader::BufferSize;
  // n - 1 letters and the CR fill the buffer, so the LF is the first byte of the next. The
  // expected text holds only while n - 2 is at least MaxFieldLength; a smaller buffer would give
  // too few letters.
  auto file = Open(QByteArray(n - 1, 'a') + "\r\nb\r\n");
  ASSERT_TRUE(file);
  ExpectRecords(*file, {{{QString(TImportFile::MaxFieldLength, 'a')}, 1}, {{"b"}, 1}});

  // With one letter fewer the LF is byte n - 1, 0xC3 is byte n, and 0xA9 opens the next buffer.
  file = Open(QByteArray(n - 2, 'a') + "\n\xC3\xA9\n");
  ASSERT_TRUE(file);
  ExpectRecords(*file, {{{QString(TImportFile::MaxFieldLength, 'a')}, 1}, {{"é"}, 1}});
}

}  // namespace
