// The date, time, serial-number and import fields from the program's side: the speed bar adds
// them, and --dump shows their records field by field.
#include "FrameFixture.h"

#include "document/PasteWindow.h"
#include "objects/TextObject.h"
#include "platform/desktop/Clock.h"
#include "platform/windows/ModalDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <map>

// Follows four fields from button to file: each click adds an object to the canvas, the label is
// saved, and a separate process dumps the file, so the records are checked as stored and not as
// held in memory.
TEST_F(FrameTest, TheFieldButtonsAddTheirFieldsAndDumpShowsTheirRecords) {
  // With the clock fixed at 21:05:30 on 5 March 2024, the texts expected of the date and time
  // fields are known in advance.
  TFixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(21, 5, 30)));
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  TModalDriver driver;
  // The answer is set up before the clicks, because the import button opens this dialog; the 2
  // typed here returns as "Import Field 2" and as FieldNumber.
  driver.Dialog("DEFIMPORT").Retype(104, "2").Ok();
  const struct {
    int Command;
    const char* Named;
    const char* Shows;
  } buttons[] = {{303, "Serial Number Object", "00000001"},
                 {308, "Date Object", "05 03 2024"},
                 {309, "Time Object", " 9:05:30 PM"},
                 {304, "Import Object", "Import Field 2"}};
  for (const auto& b : buttons) {
    // A real mouse click, so the link from button to command is tested along with the command.
    QTest::mouseClick(frame->SpeedBar()->Button(b.Command), Qt::LeftButton, {}, QPoint(5, 5));
    // Stops the test here if nothing is selected, since the pointer is used just below.
    ASSERT_TRUE(window->Canvas->Selected) << b.Named;
    EXPECT_EQ(frame->StatusLine()->ShownText(), b.Named);
    // The cast relies on each of the four fields being a kind of TTextObject.
    EXPECT_EQ(static_cast<TTextObject*>(window->Canvas->Selected)->Text, b.Shows);
  }
  EXPECT_EQ(window->Canvas->ChildCount(), 4);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  ASSERT_TRUE(window->SaveToFile(Dir.Path("fields.twl")));
  CloseAll(*frame);

  QProcess dump;
  dump.start(TW_BINARY_DIR "/tagwright", {"--dump", Dir.Path("fields.twl")});
  ASSERT_TRUE(dump.waitForFinished(30000));
  ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
  const QByteArray out = dump.readAllStandardOutput();
  // Keyed by record type, which works because the four fields have different types; a second
  // record of one type would replace the first.
  std::map<int, QJsonObject> records;
  for (const QJsonValue child : QJsonDocument::fromJson(out).object()["window"].toObject()["children"].toArray())
    records[child.toObject()["type"].toInt()] = child.toObject();
  EXPECT_EQ(records[2010]["TTextObject"].toObject()["Text"].toString(), "00000001");
  // Whole objects are compared, so a key too many or too few fails as well as a wrong value.
  // Digits and Number are strings, while LeadingZeros is a number.
  EXPECT_EQ(records[2010]["TSerialObject"].toObject(),
            (QJsonObject{{"version", 0}, {"Digits", "8"}, {"Number", "00000001"}, {"LeadingZeros", 1}}));
  // The flags match the text shown above: day, month, year in that order, two digits, yyyy and a
  // blank between them give "05 03 2024".
  EXPECT_EQ(records[2005]["TDateObject"].toObject(), (QJsonObject{{"version", 0},
                                                                  {"Day Month Year", 1},
                                                                  {"Month Day Year", 0},
                                                                  {"Year Month Day", 0},
                                                                  {"Two digits", 1},
                                                                  {"Short Word", 0},
                                                                  {"Full Word", 0},
                                                                  {"yyyy", 1},
                                                                  {"yy", 0},
                                                                  {"Blank", 1},
                                                                  {",Comma", 0},
                                                                  {".Period", 0},
                                                                  {"/Slash", 0},
                                                                  {"Day", 1},
                                                                  {"Month", 1},
                                                                  {"Year", 1}}));
  // Likewise 12 Hour, the colon and the AM/PM legend give " 9:05:30 PM", where a space stands in
  // place of the leading zero that is switched off.
  EXPECT_EQ(records[2006]["TTimeObject"].toObject(), (QJsonObject{{"version", 0},
                                                                  {"Hours, Mins, Secs", 1},
                                                                  {"Hours, Mins", 0},
                                                                  {"12 Hour", 1},
                                                                  {"24 Hour", 0},
                                                                  {"Blank", 0},
                                                                  {",Comma", 0},
                                                                  {".Period", 0},
                                                                  {":Colon", 1},
                                                                  {"AM/PM Legend", 1},
                                                                  {"Hours with Leading 0", 0}}));
  EXPECT_EQ(records[2017]["TImportObject"].toObject(), (QJsonObject{{"version", 0}, {"FieldNumber", 2}}));
  // In the order of the record.
  EXPECT_LT(out.indexOf("\"Digits\""), out.indexOf("\"LeadingZeros\""));
  // Searched in the raw output, as QJsonObject sorts its keys: sorted, "/Slash" would come before
  // "Day Month Year".
  EXPECT_LT(out.indexOf("\"Day Month Year\""), out.indexOf("\"/Slash\""));
  EXPECT_LT(out.indexOf("\"Hours, Mins, Secs\""), out.indexOf("\"Hours with Leading 0\""));
}
