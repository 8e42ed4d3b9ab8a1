/*
 * Drives the Win32-style clipboard calls and the Qt clipboard beneath them, writing through one
 * and reading through the other, so that both views of the same data must agree. Data calls go
 * between OpenClipboard and CloseClipboard, and a change made in between is announced on closing.
 * GetClipboardText and the ClipboardHas calls are used without opening. The tests share the one
 * clipboard of the process, so each puts its own content there before judging what it reads.
 */
#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

void PutText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace

TEST(Clipboard, RegisteredFormatRoundTripsRawBytes) {
  // Names are matched without regard to case, so both spellings give one number. 0xC000 is where
  // Windows starts the numbers of registered formats, which keeps them apart from built-in ones
  // such as CF_TEXT.
  const unsigned format = RegisterClipboardFormat("Tagsmith Format");
  EXPECT_EQ(RegisterClipboardFormat("TAGSMITH FORMAT"), format);
  EXPECT_GE(format, 0xC000u);
  EXPECT_NE(RegisterClipboardFormat("Native"), format);
  EXPECT_EQ(ClipboardFormatMimeType(format), "application/x-tagsmith-format");

  // The length is given because the record holds zero bytes: built from the bare literal it would
  // end after two bytes.
  const QByteArray record("\xD2\x07\x00\x01\xFF\x00tail", 10);
  ASSERT_TRUE(OpenClipboard());
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_TRUE(SetClipboardData(format, record));
  EXPECT_TRUE(CloseClipboard());

  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));  // emptied first: the old text is gone
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("application/x-tagsmith-format"), record);
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(GetClipboardData(format), record);
  EXPECT_TRUE(GetClipboardData(CF_TEXT).isNull());
  EXPECT_TRUE(CloseClipboard());
}

TEST(Clipboard, DataOnlyWhileOpenAndOneOpenerAtATime) {
  const unsigned format = RegisterClipboardFormat("Tagsmith Format");
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(SetClipboardData(format, "x"));
  EXPECT_TRUE(GetClipboardData(format).isNull());
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard());
  EXPECT_FALSE(OpenClipboard());
  EXPECT_TRUE(CloseClipboard());
}

// While unavailable, reading text gives an empty string although "kept" is still there. The
// clipboard must be made available again before the test ends, or later tests could not open it.
TEST(Clipboard, UnavailableClipboardCannotBeOpenedOrRead) {
  PutText("kept");
  SetClipboardAvailable(false);
  EXPECT_FALSE(OpenClipboard());
  EXPECT_EQ(GetClipboardText(2047), QString());
  SetClipboardAvailable(true);
  EXPECT_EQ(GetClipboardText(2047), "kept");
}

TEST(Clipboard, TextComesAsAnEditWouldPasteIt) {
  PutText("one\ntwo\r\nthree\rfour");
  EXPECT_EQ(GetClipboardText(2047), "one\r\ntwo\r\nthree\r\nfour");
  // The limit counts characters after line ends are widened: "one" and its CR LF make exactly 5.
  EXPECT_EQ(GetClipboardText(5), "one\r\n");
  PutText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xC5\x82"));
  EXPECT_EQ(GetClipboardText(2047), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xC5\x82"));  // any script
  PutText(QString(3000, 'x'));
  EXPECT_EQ(GetClipboardText(2047).size(), 2047);

  ASSERT_TRUE(OpenClipboard());
  EmptyClipboard();
  CloseClipboard();
  EXPECT_TRUE(GetClipboardText(2047).isEmpty());
}

TEST(Clipboard, TextFormatIsZeroTerminatedWindows1252) {
  ASSERT_TRUE(OpenClipboard());
  EmptyClipboard();
  // The 9 bytes are four letters, a zero and "junk"; the text ends at the zero. Reading it back
  // gives 5 bytes, the terminator included.
  SetClipboardData(CF_TEXT, QByteArray("caf\xE9\0junk", 9));
  CloseClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xC3\xA9"));
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(GetClipboardData(CF_TEXT), QByteArray("caf\xE9\0", 5));
  CloseClipboard();
}

TEST(Clipboard, ViewersHearOfEveryChangeWhileTheyExist) {
  // The first viewer hears of "a", the closing and "c", which makes 3. The second is gone before
  // "c", so it stays at 2.
  int first = 0, second = 0;
  TClipboardViewer viewer([&] { ++first; });
  {
    TClipboardViewer other([&] { ++second; });
    PutText("a");
    ASSERT_TRUE(OpenClipboard());
    EmptyClipboard();
    SetClipboardData(RegisterClipboardFormat("Tagsmith Format"), "b");
    EXPECT_EQ(first, 1);  // not before the clipboard is closed
    CloseClipboard();
  }
  PutText("c");
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 2);
}

TEST(Clipboard, AFileListAndAPictureFromAnotherProgram) {
  auto* files = new QMimeData;
  // The web address in the middle has no local path, so it is left out of the list and the other
  // two keep their order.
  files->setUrls({QUrl::fromLocalFile("/home/ann/logo.png"), QUrl("https://example.com/x.png"),
                  QUrl::fromLocalFile("/home/ann/notes.txt")});
  QGuiApplication::clipboard()->setMimeData(files);
  EXPECT_TRUE(ClipboardHasFiles());
  EXPECT_FALSE(ClipboardHasImage());
  EXPECT_TRUE(GetClipboardFiles().isEmpty());  // only while open
  ASSERT_TRUE(OpenClipboard());
  EXPECT_EQ(QStringList({"/home/ann/logo.png", "/home/ann/notes.txt"}), GetClipboardFiles());
  EXPECT_TRUE(GetClipboardImage().isNull());
  CloseClipboard();

  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  EXPECT_TRUE(ClipboardHasImage());
  EXPECT_FALSE(ClipboardHasFiles());
  ASSERT_TRUE(OpenClipboard());
  const QImage read = GetClipboardImage();
  CloseClipboard();
  EXPECT_EQ(QSize(4, 2), read.size());
  EXPECT_EQ(QColor(Qt::red), read.pixelColor(1, 1));

  QGuiApplication::clipboard()->setText("only text");
  EXPECT_FALSE(ClipboardHasFiles());
  EXPECT_FALSE(ClipboardHasImage());
}
