// OLE objects in a label file as --dump shows them: the OLE fields after the object record, the
// OLE 1.0 data by its own fields.
#include "FrameFixture.h"

#include "document/PasteWindow.h"
#include "objects/OleObject.h"
#include "platform/desktop/PresentationPicture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

TEST_F(FrameTest, DumpShowsTheFieldsOfOleData) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // No file of this name is made: the object carries its own picture as the presentation, and the
  // link is just text. The size is given apart from the picture's 4 by 2 pixels.
  const TOleData linked = TOleData::MakeLinked("image/png", "C:\\LABELS\\CHART.PNG",
                                               TOlePresentation::MakeDib(DibOf(picture), QSize(1058, 529)));
  window->Canvas->AddObject(new TOleObject(window->Canvas.get(), linked));
  ASSERT_TRUE(window->SaveToFile(Dir.Path("ole.twl")));
  CloseAll(*frame);

  QProcess dump;
  // A separate process reads the label, so what it shows can only come from the saved file.
  dump.start(TW_BINARY_DIR "/tagwright", {"--dump", Dir.Path("ole.twl")});
  ASSERT_TRUE(dump.waitForFinished(30000));
  ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
  // Qt gives empty objects and arrays where JSON is broken or a key is missing, so bad output ends
  // as an empty array and stops at the size check, before children[0] is read.
  const QJsonArray children =
      QJsonDocument::fromJson(dump.readAllStandardOutput()).object()["window"].toObject()["children"].toArray();
  ASSERT_EQ(1, children.size());
  const QJsonObject obj = children[0].toObject();
  EXPECT_EQ(2018, obj["type"].toInt());
  EXPECT_EQ("Ole Object", obj["TLabObjWindow"].toObject()["Description"].toString());
  const QJsonObject fields = obj["TOleObject"].toObject();
  EXPECT_EQ(1, fields["version"].toInt());
  EXPECT_TRUE(fields["HasData"].toBool());
  const QJsonObject data = fields["OleData"].toObject();
  EXPECT_EQ(0x0501, data["OLEVersion"].toInt());
  // In OLE 1.0 data 1 marks a linked object; an embedded one has 2.
  EXPECT_EQ(1, data["FormatID"].toInt());
  EXPECT_EQ("image/png", data["ClassName"].toString());
  EXPECT_EQ("C:\\LABELS\\CHART.PNG", data["TopicName"].toString());
  const QJsonObject presentation = data["Presentation"].toObject();
  EXPECT_EQ("DIB", presentation["ClassName"].toString());
  EXPECT_EQ(1058, presentation["Width"].toInt());
  // OLE 1.0 stores the height negated, so the 529 given above comes back as -529 while the width
  // keeps its sign.
  EXPECT_EQ(-529, presentation["Height"].toInt());
}
