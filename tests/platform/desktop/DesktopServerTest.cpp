// The desktop as the OLE server: objects made from files, the clipboard and new documents, then
// edited in the application the test desktop's opener stands for, and taken back when saved.
#include "platform/desktop/DesktopServer.h"

#include "platform/desktop/Clipboard.h"
#include "support/Ink.h"
#include "support/TestDesktop.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The file the opener was given, from its first call.
QString OpenedFile(const TTestDesktop& desktop) { return desktop.Opened().value(0).section('\n', 0, 0); }

}  // namespace

TEST(DesktopServer, AnEmbeddedFileIsEditedAsAPrivateCopyAndTakenBack) {
  TTestDesktop desktop;
  desktop.Write("logo.png", Png({96, 48}));
  TOleData data;
  QString why;
  ASSERT_TRUE(TDesktopServer::EmbedFile(desktop.Path("logo.png"), &data, &why)) << why.toStdString();
  EXPECT_TRUE(data.IsEmbedded());
  EXPECT_EQ("image/png", data.ClassName.Text());
  EXPECT_EQ("logo.png", data.ItemName.Text());
  EXPECT_EQ(Png({96, 48}), data.NativeData);
  EXPECT_EQ(TOlePictureFormat::Dib, data.Presentation.PictureFormat());
  EXPECT_EQ(QSize(2540, 1270), data.Presentation.Extent());

  int changes = 0;
  TDesktopServer server(data, [&] { ++changes; });
  ASSERT_TRUE(server.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  const QString copy = OpenedFile(desktop);
  EXPECT_NE(desktop.Path("logo.png"), copy);
  EXPECT_TRUE(copy.endsWith("/logo.png"));
  EXPECT_EQ(Png({96, 48}), desktop.OpenedBytes());
  EXPECT_TRUE(server.IsOpen());

  // The application saves a new picture.
  QFile saved(copy);
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
  saved.write(Png({192, 96}, Qt::blue));
  saved.close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  EXPECT_EQ(Png({192, 96}, Qt::blue), data.NativeData);
  EXPECT_EQ(QSize(5080, 2540), data.Presentation.Extent());

  server.Close();
  EXPECT_FALSE(server.IsOpen());
  EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST(DesktopServer, ALinkedObjectFollowsItsFileWithoutHoldingIt) {
  TTestDesktop desktop;
  desktop.Write("chart.png", Png({48, 48}));
  TOleData data;
  QString why;
  ASSERT_TRUE(TDesktopServer::LinkFile(desktop.Path("chart.png"), &data, &why));
  EXPECT_TRUE(data.IsLinked());
  EXPECT_EQ(desktop.Path("chart.png"), data.TopicName.Text());
  EXPECT_TRUE(data.NativeData.isEmpty());
  EXPECT_EQ(QSize(1270, 1270), data.Presentation.Extent());

  int changes = 0;
  TDesktopServer server(data, [&] { ++changes; });
  ASSERT_TRUE(server.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_EQ(desktop.Path("chart.png"), OpenedFile(desktop));  // the file itself
  desktop.Write("chart.png", Png({96, 96}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  EXPECT_EQ(QSize(2540, 2540), data.Presentation.Extent());
  EXPECT_TRUE(data.NativeData.isEmpty());
}

TEST(DesktopServer, AnOldLinkIsFoundByItsNameBesideTheLabel) {
  TTestDesktop desktop;
  desktop.Write("labels/logo.png", Png({8, 8}));
  TOleData data = TOleData::MakeLinked("image/png", "C:\\LABELS\\LOGO.PNG", TOlePresentation());
  EXPECT_EQ(desktop.Path("labels/logo.png"), TDesktopServer::LinkedFile(data, desktop.Path("labels")));
  EXPECT_EQ("", TDesktopServer::LinkedFile(data, desktop.Path("elsewhere")));

  TDesktopServer server(data, [] {});
  QString why;
  EXPECT_FALSE(server.FollowLink(&why));
  EXPECT_TRUE(why.contains("C:\\LABELS\\LOGO.PNG")) << why.toStdString();
  server.SetLabelFolder(desktop.Path("labels"));
  EXPECT_TRUE(server.FollowLink(&why));
  EXPECT_EQ(desktop.Path("labels/logo.png"), server.OpenFile());
  EXPECT_FALSE(server.IsOpen());  // followed, not handed to an application
}

TEST(DesktopServer, NewDocumentsStartBlankOrEmpty) {
  TOleData picture, text, drawing;
  QString why;
  ASSERT_TRUE(TDesktopServer::NewDocument(TDocumentKind::ForMimeType("image/png"), &picture, &why));
  QImage blank;
  ASSERT_TRUE(blank.loadFromData(picture.NativeData, "PNG"));
  EXPECT_EQ(QSize(300, 200), blank.size());
  EXPECT_EQ(QColor(Qt::white), blank.pixelColor(150, 100));
  EXPECT_EQ(QSize(7938, 5292), picture.Presentation.Extent());
  EXPECT_EQ("Object.png", picture.ItemName.Text());

  ASSERT_TRUE(TDesktopServer::NewDocument(TDocumentKind::ForMimeType("text/plain"), &text, &why));
  EXPECT_EQ("text/plain", text.ClassName.Text());
  EXPECT_TRUE(text.NativeData.isEmpty());
  EXPECT_EQ("Object.txt", text.ItemName.Text());
  EXPECT_EQ(4233, text.Presentation.Extent().width());  // the icon picture, 160 pixels at 96 dpi

  ASSERT_TRUE(TDesktopServer::NewDocument(TDocumentKind::ForMimeType("image/svg+xml"), &drawing, &why));
  EXPECT_TRUE(drawing.NativeData.startsWith("<svg"));
  EXPECT_EQ(QSize(7938, 5292), drawing.Presentation.Extent());

  EXPECT_FALSE(TDesktopServer::NewDocument(TDocumentKind(), &text, &why));
}

TEST(DesktopServer, TheClipboardGivesOneFileOrAPicture) {
  TTestDesktop desktop;
  desktop.Write("a.png", Png({4, 4}));
  desktop.Write("b.txt", "text");
  auto put = [](QMimeData* mime) { QGuiApplication::clipboard()->setMimeData(mime); };
  auto fromClipboard = [](bool link, TOleData* data, QString* why) {
    OpenClipboard();
    const bool made = TDesktopServer::FromClipboard(link, data, why);
    CloseClipboard();
    return made;
  };
  TOleData data;
  QString why;

  auto* one = new QMimeData;
  one->setUrls({QUrl::fromLocalFile(desktop.Path("b.txt"))});
  put(one);
  ASSERT_TRUE(fromClipboard(false, &data, &why));
  EXPECT_EQ("text/plain", data.ClassName.Text());
  EXPECT_EQ("text", data.NativeData);
  ASSERT_TRUE(fromClipboard(true, &data, &why));
  EXPECT_TRUE(data.IsLinked());
  EXPECT_EQ(desktop.Path("b.txt"), data.TopicName.Text());

  auto* two = new QMimeData;
  two->setUrls({QUrl::fromLocalFile(desktop.Path("a.png")), QUrl::fromLocalFile(desktop.Path("b.txt"))});
  put(two);
  EXPECT_FALSE(fromClipboard(false, &data, &why));
  EXPECT_TRUE(why.contains("several files")) << why.toStdString();

  QImage image(6, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(image);
  ASSERT_TRUE(fromClipboard(false, &data, &why));
  EXPECT_EQ("image/png", data.ClassName.Text());
  QImage back;
  ASSERT_TRUE(back.loadFromData(data.NativeData, "PNG"));
  EXPECT_EQ(QSize(6, 3), back.size());
  EXPECT_FALSE(fromClipboard(true, &data, &why));  // a picture has no file to link to
  EXPECT_TRUE(why.contains("no file")) << why.toStdString();

  QGuiApplication::clipboard()->setText("words");
  EXPECT_FALSE(fromClipboard(false, &data, &why));
}

TEST(DesktopServer, ObjectsOfTheOldProgramOpenByWhatTheirDataIs) {
  TTestDesktop desktop;
  // Paintbrush kept a bitmap file as its native data.
  QImage bitmap(2, 2, QImage::Format_RGB32);
  bitmap.fill(Qt::black);
  QBuffer bmp;
  bmp.open(QIODevice::WriteOnly);
  bitmap.save(&bmp, "BMP");
  TOleData paint = TOleData::MakeEmbedded("PBrush", bmp.data(), TOlePresentation());
  TDesktopServer paintServer(paint, [] {});
  QString why;
  ASSERT_TRUE(paintServer.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_TRUE(OpenedFile(desktop).endsWith("/Object.bmp")) << OpenedFile(desktop).toStdString();

  TOleData sheet = TOleData::MakeEmbedded("ExcelWorksheet", QByteArray("\x01\x02\x03\xFE", 4), TOlePresentation());
  TDesktopServer sheetServer(sheet, [] {});
  EXPECT_FALSE(sheetServer.Activate(&why));
  EXPECT_TRUE(why.contains("ExcelWorksheet")) << why.toStdString();
  EXPECT_FALSE(sheetServer.IsOpen());

  TOleData picture;
  picture.FormatId = OleFormatStatic;
  EXPECT_FALSE(TDesktopServer(picture, [] {}).Activate(&why));
}

TEST(DesktopServer, AnOpenerThatCannotStartLeavesNothingOpen) {
  TTestDesktop desktop;
  TOleData data = TOleData::MakeEmbedded("text/plain", "x", TOlePresentation());
  SetOpenerCommand(desktop.Path("no-opener"));
  TDesktopServer server(data, [] {});
  QString why;
  EXPECT_FALSE(server.Activate(&why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(server.IsOpen());
  EXPECT_EQ("", server.OpenFile());
}
