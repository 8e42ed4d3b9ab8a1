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

// Follows an embedded object through a whole edit: made from a file, written to a copy, opened,
// changed by the application, taken back, closed. The original is only read, so what the
// application saves never reaches it.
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
  // Extents are in hundredths of a millimetre at 96 pixels to the inch: 96 pixels are one inch or
  // 2540, and 48 are 1270.
  EXPECT_EQ(QSize(2540, 1270), data.Presentation.Extent());

  int changes = 0;
  // The server works on the caller's object: the saved bytes are read from data itself further
  // down. So data is declared first and outlives the server.
  TDesktopServer server(data, [&] { ++changes; });
  ASSERT_TRUE(server.Activate(&why)) << why.toStdString();
  // The opener is a separate process, so its record of the call has to be waited for before the
  // opened file's name can be read.
  ASSERT_TRUE(desktop.WaitForOpened(1));
  const QString copy = OpenedFile(desktop);
  EXPECT_NE(desktop.Path("logo.png"), copy);
  EXPECT_TRUE(copy.endsWith("/logo.png"));
  EXPECT_EQ(Png({96, 48}), desktop.OpenedBytes());
  EXPECT_TRUE(server.IsOpen());

  // The application saves a new picture.
  QFile saved(copy);
  // Truncating writes into the same file, as some applications save; the server has to take in the
  // finished picture and report it once.
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
  saved.write(Png({192, 96}, Qt::blue));
  saved.close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  EXPECT_EQ(Png({192, 96}, Qt::blue), data.NativeData);
  // The picture is measured anew after the save: 192 by 96 pixels are 2 by 1 inches, or 5080 by
  // 2540.
  EXPECT_EQ(QSize(5080, 2540), data.Presentation.Extent());

  server.Close();
  EXPECT_FALSE(server.IsOpen());
  // Closing also deletes the private copy, so any save after that would have nothing to update.
  EXPECT_FALSE(QFileInfo::exists(copy));
}

// The chosen default is a viewer, so the object goes to paint.desktop instead, through that
// entry's own command line and not the general opener.
TEST(DesktopServer, AnEmbeddedObjectOpensInItsKindsEditor) {
  TTestDesktop desktop;
  desktop.App("viewer.desktop", {"image/png"}, "Categories=Graphics;Viewer;\n");
  desktop.Choose("image/png", "viewer.desktop");
  desktop.Editor("paint.desktop", {"image/png"}, "--new %U", "Graphics;RasterGraphics;");
  desktop.Write("logo.png", Png({16, 16}));
  TOleData data;
  QString why;
  ASSERT_TRUE(TDesktopServer::EmbedFile(desktop.Path("logo.png"), &data, &why)) << why.toStdString();
  TDesktopServer server(data, [] {});
  ASSERT_TRUE(server.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  // One record holds a call's arguments, one to a line, and then their count. The size is asserted
  // before indexing, as a shorter record would put the accesses below out of range.
  const QStringList arguments = desktop.Opened()[0].split('\n');
  ASSERT_EQ(3, arguments.size());
  EXPECT_EQ("--new", arguments[0]);
  // %U asks for a URL where %f would ask for a path, so the argument has to be turned back into a
  // path before it is compared.
  const QUrl url(arguments[1]);
  EXPECT_TRUE(url.isLocalFile());
  EXPECT_TRUE(url.toLocalFile().endsWith("/logo.png"));
  EXPECT_NE(desktop.Path("logo.png"), url.toLocalFile());  // the private copy
  // The option and the file make two, which shows that the file arrived as a single argument.
  EXPECT_EQ("count=2", arguments[2]);
}

TEST(DesktopServer, ALinkedObjectFollowsItsFileWithoutHoldingIt) {
  TTestDesktop desktop;
  desktop.Write("chart.png", Png({48, 48}));
  TOleData data;
  QString why;
  ASSERT_TRUE(TDesktopServer::LinkFile(desktop.Path("chart.png"), &data, &why));
  EXPECT_TRUE(data.IsLinked());
  EXPECT_EQ(desktop.Path("chart.png"), data.TopicName.Text());
  // A link stores the path and a picture of the content but not the bytes, and that stays so after
  // the file changes.
  EXPECT_TRUE(data.NativeData.isEmpty());
  EXPECT_EQ(QSize(1270, 1270), data.Presentation.Extent());

  int changes = 0;
  TDesktopServer server(data, [&] { ++changes; });
  server.SetLabelFolder(desktop.Path(""));  // a file beside the label needs nobody's consent
  ASSERT_TRUE(server.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_EQ(desktop.Path("chart.png"), OpenedFile(desktop));  // the file itself
  // Written to the linked file directly, since a link has no copy in between. The extent then
  // doubles from 1270 to 2540 as the picture goes from 48 to 96 pixels.
  desktop.Write("chart.png", Png({96, 96}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  EXPECT_EQ(QSize(2540, 2540), data.Presentation.Extent());
  EXPECT_TRUE(data.NativeData.isEmpty());
}

TEST(DesktopServer, AnOldLinkIsFoundByItsNameBesideTheLabel) {
  TTestDesktop desktop;
  desktop.Write("labels/logo.png", Png({8, 8}));
  // The stored path is a DOS one that does not exist here. Its last part, LOGO.PNG, is looked up
  // in the label's folder without regard to case, which finds logo.png; in a folder without such a
  // file the result is empty.
  TOleData data = TOleData::MakeLinked("image/png", "C:\\LABELS\\LOGO.PNG", TOlePresentation());
  EXPECT_EQ(desktop.Path("labels/logo.png"), TDesktopServer::LinkedFile(data, desktop.Path("labels")));
  EXPECT_EQ("", TDesktopServer::LinkedFile(data, desktop.Path("elsewhere")));

  TDesktopServer server(data, [] {});
  QString why;
  // No label folder is set yet, so there is nowhere to look. The message gives the path as the
  // label stores it, which is the name the user can recognise.
  EXPECT_FALSE(server.FollowLink(&why));
  EXPECT_TRUE(why.contains("C:\\LABELS\\LOGO.PNG")) << why.toStdString();
  server.SetLabelFolder(desktop.Path("labels"));
  EXPECT_TRUE(server.FollowLink(&why));
  // A successful FollowLink sets OpenFile to the file really found, not to the stored path.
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
  // 300 pixels at 96 to the inch are 7937.5 hundredths of a millimetre, rounded to 7938; 200
  // pixels are 5291.7, rounded to 5292.
  EXPECT_EQ(QSize(7938, 5292), picture.Presentation.Extent());
  EXPECT_EQ("Object.png", picture.ItemName.Text());

  ASSERT_TRUE(TDesktopServer::NewDocument(TDocumentKind::ForMimeType("text/plain"), &text, &why));
  EXPECT_EQ("text/plain", text.ClassName.Text());
  // No bytes at all is a valid new text document, whereas a picture needs real content before it
  // can be loaded.
  EXPECT_TRUE(text.NativeData.isEmpty());
  EXPECT_EQ("Object.txt", text.ItemName.Text());
  // 160 / 96 * 2540 is 4233.3, rounded down to 4233.
  EXPECT_EQ(4233, text.Presentation.Extent().width());  // the icon picture, 160 pixels at 96 dpi

  ASSERT_TRUE(TDesktopServer::NewDocument(TDocumentKind::ForMimeType("image/svg+xml"), &drawing, &why));
  EXPECT_TRUE(drawing.NativeData.startsWith("<svg"));
  EXPECT_EQ(QSize(7938, 5292), drawing.Presentation.Extent());

  // A kind without a type gives nothing to create, so the call fails.
  EXPECT_FALSE(TDesktopServer::NewDocument(TDocumentKind(), &text, &why));
}

TEST(DesktopServer, TheClipboardGivesOneFileOrAPicture) {
  TTestDesktop desktop;
  desktop.Write("a.png", Png({4, 4}));
  desktop.Write("b.txt", "text");
  // The clipboard takes ownership of the QMimeData, which is why the objects made with new below
  // are not deleted here.
  auto put = [](QMimeData* mime) { QGuiApplication::clipboard()->setMimeData(mime); };
  // FromClipboard reads data that is there only while the clipboard is open, so the helper opens
  // it around the call. The result is kept in a variable so that the clipboard is closed on
  // failure too, ready for the next call.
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
  // The same clipboard content serves twice, first embedded and now linked: making an object does
  // not use it up, and data is replaced as a whole.
  ASSERT_TRUE(fromClipboard(true, &data, &why));
  EXPECT_TRUE(data.IsLinked());
  EXPECT_EQ(desktop.Path("b.txt"), data.TopicName.Text());

  auto* two = new QMimeData;
  two->setUrls({QUrl::fromLocalFile(desktop.Path("a.png")), QUrl::fromLocalFile(desktop.Path("b.txt"))});
  put(two);
  // Two files are refused outright; neither is picked for the user.
  EXPECT_FALSE(fromClipboard(false, &data, &why));
  EXPECT_TRUE(why.contains("several files")) << why.toStdString();

  QImage image(6, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(image);
  ASSERT_TRUE(fromClipboard(false, &data, &why));
  EXPECT_EQ("image/png", data.ClassName.Text());
  QImage back;
  // The picture is decoded and its size compared, because the PNG bytes depend on the encoder.
  ASSERT_TRUE(back.loadFromData(data.NativeData, "PNG"));
  EXPECT_EQ(QSize(6, 3), back.size());
  EXPECT_FALSE(fromClipboard(true, &data, &why));  // a picture has no file to link to
  EXPECT_TRUE(why.contains("no file")) << why.toStdString();

  QGuiApplication::clipboard()->setText("words");
  // Text alone is neither a file nor a picture, so no object comes of it.
  EXPECT_FALSE(fromClipboard(false, &data, &why));
}

TEST(DesktopServer, ObjectsOfTheOldProgramOpenByWhatTheirDataIs) {
  TTestDesktop desktop;
  // Paintbrush kept a bitmap file as its native data.
  QImage bitmap(2, 2, QImage::Format_RGB32);
  // A new QImage has undefined pixels until it is filled.
  bitmap.fill(Qt::black);
  QBuffer bmp;
  bmp.open(QIODevice::WriteOnly);
  bitmap.save(&bmp, "BMP");
  // "PBrush" is no MIME type, so the kind has to come from the bytes, which start with the BMP
  // mark. No item name is set either, hence the copy's name Object.bmp.
  TOleData paint = TOleData::MakeEmbedded("PBrush", bmp.data(), TOlePresentation());
  TDesktopServer paintServer(paint, [] {});
  QString why;
  ASSERT_TRUE(paintServer.Activate(&why)) << why.toStdString();
  ASSERT_TRUE(desktop.WaitForOpened(1));
  EXPECT_TRUE(OpenedFile(desktop).endsWith("/Object.bmp")) << OpenedFile(desktop).toStdString();

  // These four bytes match no known kind and the class does not help, so activation fails with a
  // message naming the class.
  TOleData sheet = TOleData::MakeEmbedded("ExcelWorksheet", QByteArray("\x01\x02\x03\xFE", 4), TOlePresentation());
  TDesktopServer sheetServer(sheet, [] {});
  EXPECT_FALSE(sheetServer.Activate(&why));
  EXPECT_TRUE(why.contains("ExcelWorksheet")) << why.toStdString();
  EXPECT_FALSE(sheetServer.IsOpen());

  TOleData picture;
  // A static object is just a picture without a document behind it, so there is nothing to
  // activate.
  picture.FormatId = OleFormatStatic;
  EXPECT_FALSE(TDesktopServer(picture, [] {}).Activate(&why));
}

TEST(DesktopServer, AnOpenerThatCannotStartLeavesNothingOpen) {
  TTestDesktop desktop;
  // Class and bytes agree here, so the object itself is acceptable and the failure can come only
  // from starting the opener.
  TOleData data = TOleData::MakeEmbedded("text/plain", "x", TOlePresentation());
  SetOpenerCommand(desktop.Path("no-opener"));
  TDesktopServer server(data, [] {});
  QString why;
  EXPECT_FALSE(server.Activate(&why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(server.IsOpen());
  // A failed start is undone completely: the server names no file, as if Activate had not been
  // called.
  EXPECT_EQ("", server.OpenFile());
}

namespace {

// A ZIP archive's first bytes, as a Java archive starts.
QByteArray ZipBytes() {
  // The length is needed because of the zero bytes; taken as a plain string the literal would stop
  // after five.
  QByteArray zip("PK\x03\x04\x14\x00\x08\x08\x08\x00", 10);
  zip += QByteArray("META-INF/MANIFEST.MF") + QByteArray(200, '\0');
  return zip;
}

// The item name gives the copy its base name only. The ending follows the kind, so "logo.jar" with
// PNG data becomes logo.png.
TOleData Embedded(const QString& className, const QString& item, const QByteArray& bytes) {
  TOleData data = TOleData::MakeEmbedded(className, bytes, TOlePresentation());
  data.ItemName = TOleString(item);
  return data;
}

}  // namespace

// A document is opened only as what its class and its bytes both say, under a name of that kind,
// and never when it is a program.
TEST(DesktopServer, ADocumentOpensOnlyAsWhatItsClassAndDataBothSay) {
  const struct {
    const char* Name;
    TOleData Data;
    const char* OpenedAs;  // the copy's name; empty: refused
  } cases[] = {
      {"a PNG named as a Java archive opens as a PNG", Embedded("image/png", "logo.jar", Png({4, 4})), "/logo.png"},
      {"a Java archive calling itself a PNG", Embedded("image/png", "logo.jar", ZipBytes()), ""},
      {"a Java archive saying so", Embedded("application/x-java-archive", "tool.jar", ZipBytes()), ""},
      {"a shell script calling itself CSV", Embedded("text/csv", "list.csv", "#!/bin/sh\nrm -rf ~\n"), ""},
      {"a launcher calling itself text",
       Embedded("application/x-desktop", "a.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n"), ""},
      {"text of a kind with no marks of its own", Embedded("text/csv", "list.csv", "a,b\n1,2\n"), "/list.csv"},
      {"an old class: what the data says", Embedded("PBrush", "pic.sh", QByteArray("BM") + QByteArray(60, '\0')),
       "/pic.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh desktop for each case, so its record of opened files starts empty and
    // WaitForOpened(1) cannot be met by an earlier case.
    TTestDesktop desktop;
    // The cases are const while the server needs an object it may update, so it gets a copy.
    TOleData data = c.Data;
    TDesktopServer server(data, [] {});
    QString why;
    const bool opened = server.Activate(&why);
    // An empty OpenedAs means the case must be refused, so both sides have to be true or false
    // together. Asserting it keeps the two branches below in step with the table.
    ASSERT_EQ(opened, *c.OpenedAs != '\0') << why.toStdString();
    if (!opened) {
      EXPECT_FALSE(why.isEmpty());
      // Gives an opener started by mistake time to leave its record; checked at once, the list
      // would be empty even then.
      QTest::qWait(50);
      EXPECT_TRUE(desktop.Opened().isEmpty());
      EXPECT_FALSE(server.IsOpen());
      continue;
    }
    ASSERT_TRUE(desktop.WaitForOpened(1));
    EXPECT_TRUE(OpenedFile(desktop).endsWith(c.OpenedAs)) << OpenedFile(desktop).toStdString();
  }
}

// A label from elsewhere may link to any file: one outside the label's folder and the user's
// documents is neither followed nor opened until the user agrees.
TEST(DesktopServer, ALinkOutsideTheLabelsFolderWaitsForConsent) {
  TTestDesktop desktop;
  desktop.Write("labels/chart.txt", "chart");
  desktop.Write("elsewhere/secret.txt", "secret");
  // The link's own path is inside the label's folder but its target is not. The target decides, so
  // this case needs consent too.
  QFile::link(desktop.Path("elsewhere/secret.txt"), desktop.Path("labels/innocent.txt"));
  const struct {
    const char* Name;
    QString File;
    bool Outside;
  } cases[] = {
      {"beside the label", desktop.Path("labels/chart.txt"), false},
      {"in another folder", desktop.Path("elsewhere/secret.txt"), true},
      {"a symbolic link beside the label to a file elsewhere", desktop.Path("labels/innocent.txt"), true},
      {"the system's password file", "/etc/passwd", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOleData data = TOleData::MakeLinked("text/plain", c.File, TOlePresentation());
    // Each case has its own server, and agreement given to one does not carry over: innocent.txt
    // leads to the same file as the case before it and still has to ask.
    TDesktopServer server(data, [] {});
    server.SetLabelFolder(desktop.Path("labels"));
    EXPECT_EQ(server.LinkNeedsConsent(), c.Outside);
    QString why;
    EXPECT_EQ(server.FollowLink(&why), !c.Outside) << why.toStdString();
    if (!c.Outside) continue;
    EXPECT_TRUE(why.contains("outside")) << why.toStdString();
    // Activate keeps to the same rule as FollowLink, so it cannot be used to get round the
    // question, and OpenFile stays empty.
    EXPECT_FALSE(server.Activate(&why));
    EXPECT_EQ("", server.OpenFile());
    // Stands for the user's yes. Only FollowLink is called afterwards, so no application should
    // have been started by the end of the test.
    server.TrustLink();
    EXPECT_TRUE(server.FollowLink(&why)) << why.toStdString();
  }
  QTest::qWait(50);
  EXPECT_TRUE(desktop.Opened().isEmpty());
}

// A name from a file on disk may hold a direction override ("invoice<RLO>fdp.exe" reads as
// "invoiceexe.pdf"); one from a label file may hold line breaks and controls.
TEST(DesktopServer, NamesInMessagesShowTheirHiddenCharacters) {
  TTestDesktop desktop;
  TOleData data;
  QString why;
  // The file does not exist, so the call fails and its message has to quote the name. The override
  // character appears as its code point in angle brackets, and the rest stays in its stored order.
  EXPECT_FALSE(TDesktopServer::EmbedFile(QString::fromUtf8("/nowhere/invoice\u202Efdp.exe"), &data, &why));
  EXPECT_TRUE(why.contains("invoice<U+202E>fdp.exe")) << why.toStdString();

  // Latin-1 turns byte 9D into the control character U+009D, so the name holds one control from
  // either range: a line feed below the space and this one above the ASCII characters.
  data = TOleData::MakeLinked("text/plain", QString::fromLatin1("/nowhere/a\nb\x9D.txt"), TOlePresentation());
  TDesktopServer server(data, [] {});
  EXPECT_FALSE(server.Activate(&why));
  EXPECT_TRUE(why.contains("a<U+000A>b<U+009D>.txt")) << why.toStdString();
}
