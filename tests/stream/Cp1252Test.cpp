#include "stream/Cp1252.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = FromCp1252(all);
  ASSERT_EQ(256, text.size());
  EXPECT_EQ(all, ToCp1252(text));
  // Distinct bytes give distinct characters, so no two bytes collapse into one on saving.
  EXPECT_EQ(256, QSet<QChar>(text.begin(), text.end()).size());
}

TEST(Cp1252, WindowsPositionsAndTheUndefinedOnes) {
  const struct {
    uint8_t Byte;
    char16_t Char;
  } cases[] = {
      {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'},
      {0x9D, u'\u009D'}, {0x92, u'\u2019'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QString(QChar(c.Char)), FromCp1252(QByteArray(1, char(c.Byte)))) << int(c.Byte);
    EXPECT_EQ(QByteArray(1, char(c.Byte)), ToCp1252(QString(QChar(c.Char)))) << int(c.Byte);
  }
}

TEST(Cp1252, CharactersItCannotHoldBecomeQuestionMarks) {
  EXPECT_EQ(QByteArray("a?b"), ToCp1252(QString::fromUtf8("a\u4E2Db")));
  EXPECT_EQ(QByteArray("?"), ToCp1252(QString(QChar(0x0080))));  // a C1 control that is not an undefined slot
  EXPECT_EQ(QByteArray("x?y"), ToCp1252(QString::fromUtf8("x\U0001F600y")));  // one character, one '?'
  EXPECT_EQ(QByteArray("?"), ToCp1252(QString(QChar(0xD800))));               // a lone surrogate
  EXPECT_EQ(QByteArray(), ToCp1252(QString()));
}
