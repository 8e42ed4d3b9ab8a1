#include "stream/Cp1252.h"
#include "stream/StoredText.h"
#include "tests/stream/Bytes.h"

#include <gtest/gtest.h>

namespace {

const QString World = QString::fromUtf8("Łódź — Ελλάδα — Москва — 東京");

}  // namespace

TEST(StoredText, Cp1252TextIsStoredAsBefore) {
  for (const char* utf8 : {"", "abc", "caf\u00E9 \u20AC 5", "\u0160koda \u201Cquoted\u201D", "C:\\LABELS\\LOGO.BMP"}) {
    const QString text = QString::fromUtf8(utf8);
    EXPECT_TRUE(FitsCp1252(text)) << utf8;
    EXPECT_EQ(ToCp1252(text), ToStoredText(text)) << utf8;
    EXPECT_EQ(text.size(), StoredTextSize(text)) << utf8;
  }
  // Every byte an old file can hold reads as Windows-1252, as it always did.
  QByteArray all;
  for (int b = 1; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(FromCp1252(all), FromStoredText(all));
}

TEST(StoredText, WiderTextIsTheMarkAndUtf8) {
  const QByteArray stored = ToStoredText(World);
  EXPECT_FALSE(FitsCp1252(World));
  EXPECT_EQ(QByteArray("\xEF\xBB\xBF") + World.toUtf8(), stored);
  EXPECT_EQ(stored.size(), StoredTextSize(World));
  EXPECT_EQ(World, FromStoredText(stored));
  // One character beyond Windows-1252 is enough, and the rest comes back too.
  for (const char* utf8 : {"\u0142", "\u0080", "x\U0001F600y", "\u05E9\u05DC\u05D5\u05DD", "\u00E9\u4E2D"}) {
    const QString text = QString::fromUtf8(utf8);
    EXPECT_EQ(text, FromStoredText(ToStoredText(text))) << utf8;
  }
}

TEST(StoredText, Cp1252TextThatLooksLikeTheMarkComesBackAsItWas) {
  const QString lookalike = FromCp1252(
      "\xEF\xBB\xBF"
      "abc");
  EXPECT_EQ(lookalike, FromStoredText(ToStoredText(lookalike)));
  // Old bytes that begin like the mark but are no UTF-8 after it stay Windows-1252.
  const QByteArray old("\xEF\xBB\xBF\xE9t\xE9");
  EXPECT_EQ(FromCp1252(old), FromStoredText(old));
}

TEST(StoredText, CutsFallBetweenCharacters) {
  const QString text = QString::fromUtf8("a\u6771\u4EAC");  // a, then two of three bytes each
  EXPECT_EQ(QByteArray(), ToStoredText(text, 3));           // the mark alone says nothing
  EXPECT_EQ(QString("a"), FromStoredText(ToStoredText(text, 4)));
  EXPECT_EQ(QString("a"), FromStoredText(ToStoredText(text, 6)));
  EXPECT_EQ(QString::fromUtf8("a\u6771"), FromStoredText(ToStoredText(text, 7)));
  EXPECT_EQ(QByteArray("ab"), ToStoredText("abc", 2));
  EXPECT_EQ(QByteArray(), ToStoredText("abc", 0));
}

TEST(StoredText, StreamStringsKeepAnyScript) {
  TGlobalStream s = Writer();
  s.StrWrite(World);
  s.StrWrite(QStringLiteral("abc"));
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + World.toUtf8();
  QByteArray expected;
  expected.append(char(utf8.size() & 0xFF)).append(char(utf8.size() >> 8)).append(utf8);
  expected.append(Hex("03 00 61 62 63"));
  EXPECT_EQ(Spaced(expected), Spaced(Written(s)));

  TGlobalStream r = Reader(Written(s));
  EXPECT_EQ(World, r.StrRead());
  EXPECT_EQ(QStringLiteral("abc"), r.StrRead());
  EXPECT_EQ(stOk, r.Status);
}

TEST(StoredText, FieldsOfRecordsKeepAnyScript) {
  char field[16];
  SetFieldText(field, QString::fromUtf8("\u041C\u043E\u0441\u043A\u0432\u0430 ok"));  // 3 + 12 bytes: the zero fits
  EXPECT_EQ(QString::fromUtf8("\u041C\u043E\u0441\u043A\u0432\u0430"), FieldText(field).left(6));
  SetFieldText(field, QString::fromUtf8("\u041C\u043E\u0441\u043A\u0432\u0430\u041C"));  // one too many: cut before it
  EXPECT_EQ(QString::fromUtf8("\u041C\u043E\u0441\u043A\u0432\u0430"), FieldText(field));
}
