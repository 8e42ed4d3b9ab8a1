/*
 * Checks settings kept as INI text, and a small store of named values, against real files in
 * temporary folders. The profile functions take the file's path on every call, so a test lays down
 * bytes, calls a reader or writer, and compares the value or the exact bytes left behind. A read
 * falls back to the caller's default, and a write changes one key while the other lines stay. The
 * key store remembers its path between calls instead, so SetKeyStoreFile has to come before the
 * first query.
 */
#include "platform/desktop/KeyStore.h"
#include "platform/desktop/Profile.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(Profile, MissingFileAndKeysGiveDefaults) {
  TTempFolder dir;
  const QString ini = dir.Path("TAGWRITE.INI");
  EXPECT_EQ(GetPrivateProfileInt("Defaults", "MDIBackground", 0, ini), 0);
  EXPECT_EQ(GetPrivateProfileString("Defaults", "NewLabel", "first", ini), "first");
  // Now the file and the section exist and only the key is missing. The default is 7 because 0 is
  // also what text without a number gives.
  dir.WriteAll("TAGWRITE.INI", "[Defaults]\r\nOther=1\r\n");
  EXPECT_EQ(GetPrivateProfileInt("Defaults", "MDIBackground", 7, ini), 7);
}

// A settings file is a few hundred bytes; one of megabytes (or a device in its place) is read as
// no settings and never written over.
TEST(Profile, AFileFarLargerThanSettingsIsNeitherReadNorReplaced) {
  TTempFolder dir;
  const QString ini = dir.Path("TAGWRITE.INI");
  // The setting comes first, ahead of 2,097,152 semicolons, so a reader that merely stopped at a
  // limit would still find "Sheet 24". Getting "none" shows that the file is refused as a whole.
  const QByteArray huge = "[Defaults]\r\nNewLabel=Sheet 24\r\n" + QByteArray(2 << 20, ';');
  dir.WriteAll("TAGWRITE.INI", huge);
  EXPECT_EQ(GetPrivateProfileString("Defaults", "NewLabel", "none", ini), "none");
  EXPECT_FALSE(WritePrivateProfileString("Defaults", "NewLabel", "Other", ini));
  EXPECT_EQ(dir.ReadAll("TAGWRITE.INI"), huge);
  // Both report a size of 0 although they yield far more, so a check of the reported size alone
  // would let them through.
  EXPECT_EQ(GetPrivateProfileString("Defaults", "NewLabel", "none", "/dev/zero"), "none");
  EXPECT_EQ(GetPrivateProfileString("Defaults", "NewLabel", "none", "/proc/self/pagemap"), "none");
}

TEST(Profile, NamesCompareWithoutCase) {
  TTempFolder dir;
  // The blanks around the equals sign are not part of the key or the value.
  dir.WriteAll("TAGWRITE.INI", "[defaults]\r\nmdibackground = 1\r\nNewLabel=Sheet 24\r\n");
  const QString ini = dir.Path("TAGWRITE.INI");
  EXPECT_EQ(GetPrivateProfileInt("Defaults", "MDIBackground", 0, ini), 1);
  EXPECT_EQ(GetPrivateProfileString("DEFAULTS", "newlabel", "", ini), "Sheet 24");
}

TEST(Profile, IntegersReadTheLeadingNumber) {
  TTempFolder dir;
  const QString ini = dir.Path("a.ini");
  // Leading blanks are skipped and reading stops at the first character that is no digit, so "
  // 12abc" gives 12. A key that is present but holds no number gives 0, not the default 99, which
  // is for absent keys.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"2", 2}, {" 12abc", 12}, {"abc", 0}, {"", 0}, {"-3", -3}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", c.text, ini));
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 99, ini), c.value) << c.text;
  }
}

TEST(Profile, WriteCreatesFileAndSectionAndKeepsOtherLines) {
  TTempFolder dir;
  const QString ini = dir.Path("TAGWRITE.INI");
  ASSERT_TRUE(WritePrivateProfileString("Defaults", "NewLabel", "Sheet 24", ini));
  EXPECT_EQ(dir.ReadAll("TAGWRITE.INI"), "[Defaults]\r\nNewLabel=Sheet 24\r\n");

  dir.WriteAll("TAGWRITE.INI",
               "; my notes\r\n[Other]\r\nX=1\r\n\r\n[DEFAULTS]\r\nmdibackground=0\r\n\r\n[Last]\r\nY=2\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Defaults", "MDIBackground", "1", ini));
  ASSERT_TRUE(WritePrivateProfileString("Defaults", "NewLabel", "A", ini));
  // The changed key keeps its place but takes the caller's spelling, while the header stays
  // [DEFAULTS]. The new key goes behind the section's last one, before the blank line that parts
  // it from [Last].
  EXPECT_EQ(dir.ReadAll("TAGWRITE.INI"),
            "; my notes\r\n[Other]\r\nX=1\r\n\r\n[DEFAULTS]\r\nMDIBackground=1\r\nNewLabel=A\r\n\r\n[Last]\r\nY=2\r\n");
}

TEST(KeyStore, AbsentValueAndRoundTrip) {
  TTempFolder dir;
  SetKeyStoreFile(dir.Path("TAGWRITE.REG"));
  QString v;
  EXPECT_FALSE(RegQueryValue("TagWrite\\ERelease", &v));
  ASSERT_TRUE(RegSetValue("TagWrite\\ERelease", "11"));
  ASSERT_TRUE(RegQueryValue("TagWrite\\ERelease", &v));
  EXPECT_EQ(v, "11");
  // The path outlasts this test, so it is cleared lest later calls use a file in this folder.
  SetKeyStoreFile(QString());
}

TEST(Profile, SettingsInAnyScriptAreKeptAndWindows1252OnesStayAsTheyWere) {
  TTempFolder dir;
  const QString ini = dir.Path("TAGWRITE.INI");
  ASSERT_TRUE(WritePrivateProfileString("Defaults", "NewLabel", QString::fromUtf8("Caf\u00E9"), ini));
  // Windows-1252 holds the accented letter as the single byte E9, so the file needs no marker.
  EXPECT_EQ(dir.ReadAll("TAGWRITE.INI"), "[Defaults]\r\nNewLabel=Caf\xE9\r\n");
  const QString folder = QString::fromUtf8("/home/\u0410\u043D\u044F/\u30E9\u30D9\u30EB");
  ASSERT_TRUE(WritePrivateProfileString("Folders", "twl", folder, ini));
  // Cyrillic and Japanese letters have no Windows-1252 codes, so the whole file turns into UTF-8
  // behind a byte order mark. The older value has to be converted with it: a lone E9 would not be
  // valid UTF-8.
  EXPECT_TRUE(dir.ReadAll("TAGWRITE.INI").startsWith("\xEF\xBB\xBF[Defaults]"));
  EXPECT_EQ(GetPrivateProfileString("Folders", "twl", QString(), ini), folder);
  EXPECT_EQ(GetPrivateProfileString("Defaults", "NewLabel", QString(), ini), QString::fromUtf8("Caf\u00E9"));
}
