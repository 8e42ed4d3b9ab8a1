// OLE objects on a real label window: Paste and Paste Link make them of what the clipboard holds,
// Insert Object of a new document opened in its application; the menu follows the clipboard, and
// closing asks while a document is open.
#include "LabelFixture.h"

#include "objects/Commands.h"
#include "objects/OleObject.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/PresentationPicture.h"
#include "platform/windows/CommandState.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "support/Ink.h"
#include "support/TestDesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace {

// Puts files, pictures or text on the clipboard, or answers the Insert Object dialog, runs the
// matching window command and inspects the OLE object that results. Desktop supplies the files and
// stands in for the applications that open them; Driver answers dialogs and message boxes. An
// answer has to be queued before the command that asks, since the command doesn't return until it
// has one. Links and opened documents are noticed through the event loop, so those tests wait with
// a time limit. ReadAll gives an empty array if the file can't be opened.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OleLabel : public TLabelFixture {
protected:
  // The clipboard belongs to the whole application, so it is emptied for the next test. The base
  // class comes last: it destroys the window while Desktop and Driver, being members, still exist.
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TLabelFixture::TearDown();
  }
  // The names are relative to the test desktop's folder. The clipboard takes ownership of the mime
  // data, so it isn't deleted here.
  void CopyFiles(const QStringList& names) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(Desktop.Path(name));
    mime->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(mime);
  }
  // Whether Paste and Paste Link are enabled.
  std::pair<bool, bool> PasteStates() {
    TCommandState state;
    Window->UpdateCommandStates(state);
    return {state.IsEnabled(cmPaste), state.IsEnabled(cmPasteLink)};
  }
  // A function that returns a value can't use ASSERT, so a wrong count is only reported. The cast
  // gives null for another kind of object, which is why callers assert the result before using it.
  TOleObject* OnlyObject() {
    EXPECT_EQ(1, Canvas().ChildCount());
    return dynamic_cast<TOleObject*>(Canvas().ChildAt(0));
  }
  // The first line of each message box so far, in the order asked. The list grows through a test,
  // so later checks see the earlier messages too.
  QStringList Messages() const {
    QStringList texts;
    for (const TModalRecord& r : Driver.Asked(TModalKind::MessageBox)) texts << r.Text.section('\n', 0, 0);
    return texts;
  }

  TTestDesktop Desktop;
  TModalDriver Driver;
};

}  // namespace

TEST_F(OleLabel, PastingAFileEmbedsItCentredAtItsPicturesSize) {
  Desktop.Write("logo.png", Png({96, 48}, Qt::red));
  CopyFiles({"logo.png"});
  // A single file can be both embedded and linked.
  EXPECT_EQ(std::make_pair(true, true), PasteStates());
  Window->Command(cmPaste);
  TOleObject* obj = OnlyObject();
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj, Canvas().Selected);
  EXPECT_TRUE(obj->Record.Data.IsEmbedded());
  EXPECT_EQ("image/png", obj->Record.Data.ClassName.Text());
  // The native data is the file's content byte for byte, not a picture encoded anew.
  EXPECT_EQ(Png({96, 48}, Qt::red), obj->Record.Data.NativeData);
  EXPECT_EQ("Ole Object", obj->Description);
  // 96 x 48 on a drawing area of 238 x 142, centred.
  EXPECT_EQ(QRect(71, 47, 96, 48), obj->OuterRect());
  EXPECT_TRUE(Window->Modified);

  // Saved and read again, it is the same object where it was.
  const QRect area = obj->Area();
  // Copied now, because reloading replaces the canvas and the object on it.
  const QByteArray presentation = obj->Record.Data.Presentation.Data;
  SaveAndReload();
  // The old pointer belonged to the replaced canvas and must be fetched again.
  obj = OnlyObject();
  ASSERT_TRUE(obj);
  EXPECT_EQ(area, obj->Area());
  EXPECT_EQ(Png({96, 48}, Qt::red), obj->Record.Data.NativeData);
  EXPECT_EQ(presentation, obj->Record.Data.Presentation.Data);
}

TEST_F(OleLabel, APictureIsEmbeddedAsAPngAndCannotBeLinked) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(image);
  // A bare image has no file behind it that a link could name.
  EXPECT_EQ(std::make_pair(true, false), PasteStates());
  Window->Command(cmPaste);
  TOleObject* obj = OnlyObject();
  ASSERT_TRUE(obj);
  QImage back;
  // Decoded before comparing, so the test depends on the picture and not on how the encoder packs
  // it.
  ASSERT_TRUE(back.loadFromData(obj->Record.Data.NativeData, "PNG"));
  EXPECT_EQ(QSize(30, 20), back.size());
  // The picture's size becomes the outer size, sizing frame included.
  EXPECT_EQ(QSize(30, 20), obj->OuterRect().size());

  QGuiApplication::clipboard()->setText("only words");
  EXPECT_EQ(std::make_pair(false, false), PasteStates());
}

TEST_F(OleLabel, AFailedCreationLeavesNoObjectAndTheLabelUnchanged) {
  Desktop.Write("a.png", Png({8, 8}, Qt::red));
  Desktop.Write("b.png", Png({8, 8}, Qt::blue));
  // Two files at once can't become one object, so this paste fails.
  CopyFiles({"a.png", "b.png"});
  Driver.MessageBox(IDOK);
  Window->Command(cmPaste);
  EXPECT_EQ(QStringList{"Warning: OLE operation failed, error code = 11."}, Messages());
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_FALSE(Window->Modified);

  // The second failure comes earlier: the clipboard itself can't be had. It is made available
  // again straight after the command, before any check.
  SetClipboardAvailable(false);
  Driver.MessageBox(IDOK);
  Window->Command(cmPasteLink);
  SetClipboardAvailable(true);
  // Index 1, because the first failure's message is still in the list. value() gives an empty
  // string if there is no second message, so the check fails without reading past the end.
  EXPECT_EQ("Clipboard Unavailable", Messages().value(1));
  EXPECT_EQ(0, Canvas().ChildCount());
}

TEST_F(OleLabel, ALinkedObjectFollowsItsFile) {
  Desktop.Write("chart.png", Png({48, 48}, Qt::red));
  CopyFiles({"chart.png"});
  Window->Command(cmPasteLink);
  TOleObject* obj = OnlyObject();
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->Record.Data.IsLinked());
  EXPECT_EQ(Desktop.Path("chart.png"), obj->Record.Data.TopicName.Text());
  // A link keeps the file's name and a presentation, but no copy of the content.
  EXPECT_TRUE(obj->Record.Data.NativeData.isEmpty());
  // The link finds its file only once events run. The rewrite below has to wait for that, or there
  // may be nothing following the file yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !obj->OpenFile().isEmpty(); }, 2000));
  EXPECT_FALSE(obj->IsOpen());  // followed, not opened: closing asks nothing

  // Pasting set the flag; cleared, it can serve as the sign that the new file content has arrived.
  Window->Modified = false;
  Desktop.Write("chart.png", Png({96, 96}, Qt::blue));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window->Modified; }, 5000));
  // 96 pixels at 96 per inch are one inch, which is 2540 hundredths of a millimetre: the
  // presentation is now that of the larger picture.
  EXPECT_EQ(QSize(2540, 2540), obj->Record.Data.Presentation.Extent());
}

TEST_F(OleLabel, InsertObjectOpensANewDocumentAndClosingAsksWhileItIsOpen) {
  Desktop.Editor("paint.desktop", {"image/png"}, "%f", "Graphics;RasterGraphics;");
  // First the cancelled dialog: it must leave neither an object nor a modified label.
  Driver.Dialog("INSERTOLE").Cancel();
  Window->Command(cmInsertObject);
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_FALSE(Window->Modified);

  Driver.Dialog("INSERTOLE").Select(101, "PNG image").Ok();
  Window->Command(cmInsertObject);
  TOleObject* obj = OnlyObject();
  ASSERT_TRUE(obj);
  EXPECT_EQ("image/png", obj->Record.Data.ClassName.Text());
  // The application is started separately, so its call is waited for before the bytes it was given
  // are compared.
  ASSERT_TRUE(Desktop.WaitForOpened(1));
  EXPECT_EQ(obj->Record.Data.NativeData, Desktop.OpenedBytes());  // a blank picture
  EXPECT_EQ(obj, Canvas().Selected);
  EXPECT_TRUE(Window->Modified);

  // The application has the document open (the test desktop's opener has gone again).
  QProcess application;
  // The shell opens the document on descriptor 3; the path arrives as $0, the first argument after
  // the script. exec then turns the shell into sleep, which inherits the descriptor, so killing
  // this one process also closes the file.
  application.start("sh", {"-c", "exec 3<\"$0\"; echo ready; exec sleep 30", Desktop.Opened()[0].section('\n', 0, 0)});
  // "ready" is printed after the file is opened, so from here on the document counts as open.
  ASSERT_TRUE(application.waitForReadyRead(5000));
  // One answer for each question: the first is for CanClose, the next for DeleteSelected. Cancel
  // stops both.
  Driver.MessageBox(IDCANCEL);
  EXPECT_FALSE(Window->CanClose());
  Driver.MessageBox(IDCANCEL);
  Canvas().DeleteSelected();
  // Still the same object, not a copy put back.
  EXPECT_EQ(obj, OnlyObject());
  EXPECT_EQ(
      QStringList({"Ole Object is currently open. Continue anyway?", "Ole Object is currently open. Continue anyway?"}),
      Messages());

  Driver.MessageBox(IDOK);
  // Selected explicitly, so the deletion has its target whatever the refused attempt left
  // selected.
  Canvas().Select(obj);
  Canvas().DeleteSelected();
  EXPECT_EQ(0, Canvas().ChildCount());
  application.kill();
  // The process must have ended before its QProcess goes out of scope.
  application.waitForFinished();
}

TEST_F(OleLabel, AnInsertedDocumentThatCannotBeOpenedIsNoObject) {
  Desktop.Editor("paint.desktop", {"image/png"}, "%f", "Graphics;RasterGraphics;");
  // No such file was written to the test desktop, so starting the opener fails.
  SetOpenerCommand(Desktop.Path("no-opener"));
  Driver.Dialog("INSERTOLE").Select(101, "PNG image").Ok();
  Driver.MessageBox(IDOK);
  Window->Command(cmInsertObject);
  EXPECT_EQ(QStringList{"Failed to start OLE Server - have you moved or deleted it?"}, Messages());
  // The object made for the new document is taken away again, and the label doesn't count as
  // changed.
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_FALSE(Window->Modified);
}

TEST_F(OleLabel, AnOldLinkFindsItsFileBesideTheLabelAndTheLabelSavesUnchanged) {
  Desktop.Write("labels/chart.png", Png({48, 48}, Qt::red));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The stored name is a DOS path in capitals that doesn't exist here; only its last part matches
  // the file written above, and then only if case is ignored.
  const TOleData old = TOleData::MakeLinked("PBrush", "C:\\LABELS\\CHART.PNG",
                                            TOlePresentation::MakeDib(DibOf(picture), QSize(1270, 1270)));
  Canvas().AddObject(new TOleObject(&Canvas(), old));
  Canvas().DeselectAll();  // as a label comes back from its file
  const QString label = Desktop.Path("labels/old.twl");
  // Saved in the folder that holds chart.png, since the link is looked up beside the label.
  ASSERT_TRUE(Window->SaveToFile(label));
  const QByteArray saved = ReadAll(Desktop.Path("labels/old.twl"));

  auto reopened = std::make_unique<TLabWindow>();
  reopened->resize(Window->size());  // the canvas is centred in it
  reopened->SetupWindow();
  ASSERT_TRUE(reopened->LoadFromFile(label));
  auto* obj = dynamic_cast<TOleObject*>(reopened->Canvas->ChildAt(0));
  ASSERT_TRUE(obj);
  // Saving again only proves something once the link has found its file: the path found must not
  // get into the record.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !obj->OpenFile().isEmpty(); }, 2000));
  EXPECT_EQ(Desktop.Path("labels/chart.png"), obj->OpenFile());
  EXPECT_EQ("C:\\LABELS\\CHART.PNG", obj->Record.Data.TopicName.Text());  // the stored name stays
  ASSERT_TRUE(reopened->SaveToFile(Desktop.Path("labels/again.twl")));
  const QByteArray again = ReadAll(Desktop.Path("labels/again.twl"));
  // Compared as hex text so that a difference can be read in the failure message.
  EXPECT_EQ(saved.toHex(' ').toStdString(), again.toHex(' ').toStdString());
}

TEST_F(OleLabel, UndoingTheInsertAsksNothing) {
  Desktop.Editor("paint.desktop", {"image/png"}, "%f", "Graphics;RasterGraphics;");
  Driver.Dialog("INSERTOLE").Select(101, "PNG image").Ok();
  Window->Command(cmInsertObject);
  ASSERT_TRUE(OnlyObject());
  ASSERT_TRUE(Desktop.WaitForOpened(1));
  // Checked first, so that the undo below is sure to have the insert to take back.
  ASSERT_TRUE(Window->CanUndo());
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
  // A question would show up here as a message, whatever its answer.
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}
