// The date, time and serial-number fields on a host: what a new one shows, its style dialog,
// its menu, printing with the print run's flags, and its record.
#include "objects/DateObject.h"
#include "objects/FakeHost.h"
#include "objects/ObjectMenus.h"
#include "objects/ObjectRecord.h"
#include "objects/SerialObject.h"
#include "objects/TextLayout.h"
#include "objects/TimeObject.h"
#include "platform/desktop/Clock.h"
#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/ModalDriver.h"

#include <cstring>

namespace {

const QDateTime March5(QDate(2024, 3, 5), QTime(21, 5, 30));
const QDateTime March6(QDate(2024, 3, 6), QTime(7, 45, 10));

std::vector<int> Commands(const std::vector<TMenuItem>& items) {
  std::vector<int> commands;
  for (const TMenuItem& item : items) {
    if (item.IsPopup()) {
      const std::vector<int> inner = Commands(item.Items);
      commands.insert(commands.end(), inner.begin(), inner.end());
    } else {
      commands.push_back(item.Command);
    }
  }
  return commands;
}

bool Offers(int menuId, int command) {
  const std::vector<int> commands = Commands(FindObjectMenu(menuId)->Items);
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

QStringList PrintedTexts(const TRecordingDC& dc) {
  QStringList texts;
  for (const TDCCall& call : dc.CallsOf("DrawText")) texts << call.Text;
  return texts;
}

class FieldObject : public TObjectFixture {
protected:
  void SetUp() override { TObjectFixture::SetUp(); }
  void TearDown() override { EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString(); }

  // One label of a print run: placed at the page's corner and printed. Cancelled tells whether
  // the run was stopped by the object.
  QStringList PrintLabel(TLabObjWindow& obj, bool advance) {
    TPrintContext context;
    context.AdvanceFields = advance;
    TRecordingDC paper(300);
    paper.SetMapMode(MM_LOMETRIC);
    obj.PreparePrint(0, 0);
    obj.Print(paper, context);
    Cancelled = context.Cancelled;
    return PrintedTexts(paper);
  }

  bool Cancelled = false;

  TSerialObject* Serial(const char* digits, const char* number, uint16_t leadingZeros) {
    auto* serial = Add<TSerialObject>();
    std::strcpy(serial->SerialFormat.Digits, digits);
    std::strcpy(serial->SerialFormat.Number, number);
    serial->SerialFormat.LeadingZeros = leadingZeros;
    serial->UpdateValue(0);
    Host.Modified = false;
    return serial;
  }

  TFixedClock Clock{March5};
  TModalDriver Driver;  // no answers: any dialog or message box asked is a problem
};

struct TKindCase {
  int AddCommand;
  const char* Description;
  uint16_t MenuId;
  int StyleCommand;
  const char* Shows;
};

}  // namespace

TEST_F(FieldObject, ANewFieldShowsItsValueOpensNoDialogAndFitsItsText) {
  const TKindCase cases[] = {
      {cmAddDate, "Date Object", 105, cmDateStyle, "05 03 2024"},
      {cmAddTime, "Time Object", 106, cmTimeStyle, " 9:05:30 PM"},
      // Fitted to its number, not to the "Text" it had while it was set up.
      {cmAddSerial, "Serial Number Object", 107, cmSerialStyle, "00000001"},
  };
  for (const TKindCase& c : cases) {
    // Made as the Objects menu and the speed bar make it.
    const TObjectKind* kind = FindKindByCommand(c.AddCommand);
    ASSERT_TRUE(kind && kind->Make && kind->ButtonText && kind->Traits.HasTextStyle) << c.Description;
    auto* obj = dynamic_cast<TStyledField*>(kind->Make(&Host));
    ASSERT_TRUE(obj) << c.Description;
    obj->MakeWindow();
    Host.SelectObject(obj);
    EXPECT_EQ(obj->Text, c.Shows);
    EXPECT_EQ(obj->Description, c.Description);
    EXPECT_EQ(obj->MenuId, c.MenuId);
    EXPECT_EQ(obj->DialogResult, IDOK);
    EXPECT_EQ(Host.IndexOfChild(obj), Host.ChildCount() - 1) << c.Description;  // still there, on top
    auto dc = TDC::ScreenDC();
    dc->SelectFont(obj->Font);
    const TTextExtent extent = MeasureText(*dc, c.Shows);
    EXPECT_EQ(obj->AreaSize(), QSize(extent.W + 2, extent.H)) << c.Description;

    // Its menu has the style command but neither "Change Text" nor "Size Frame to Hold Text", and
    // "Change Text" sent anyway does nothing.
    EXPECT_TRUE(Offers(c.MenuId, c.StyleCommand));
    EXPECT_TRUE(Offers(c.MenuId, cmChangeFont));
    EXPECT_FALSE(Offers(c.MenuId, cmChangeText));
    EXPECT_FALSE(Offers(c.MenuId, cmSizeFrameToText));
    EXPECT_TRUE(obj->Command(cmChangeText));
    EXPECT_EQ(obj->Text, c.Shows);
  }
  EXPECT_TRUE(Driver.Log().empty());
}

TEST_F(FieldObject, TheStyleCommandAndADoubleClickRestyleTheField) {
  auto* date = Add<TDateObject>();
  Driver.Dialog("DATE").Press(302).Ok();
  date->Command(cmDateStyle);
  EXPECT_EQ(date->Text, "05 03 24");
  EXPECT_TRUE(Host.Modified);
  Driver.Dialog("DATE").Press(203).Press(404).Ok();
  date->EditAction();
  EXPECT_EQ(date->Text, "05/March/24");

  auto* time = Add<TTimeObject>();
  Driver.Dialog("TIME").Press(302).Press(102).Press(403).Press(501).Press(502).Ok();
  time->EditAction();
  EXPECT_EQ(time->Text, "21.05");
  EXPECT_EQ(Driver.Asked(TModalKind::Dialog).size(), 3u);
}

TEST_F(FieldObject, CancelLeavesTheStyleAndStillTakesTheValueAgain) {
  auto* date = Add<TDateObject>();
  auto* time = Add<TTimeObject>();
  const TDateStyle dateStyle = date->DateStyle;
  const TTimeStyle timeStyle = time->TimeStyle;
  TFixedClock later(March6);
  Driver.Dialog("DATE").Press(302).Press(404).Cancel();
  date->Command(cmDateStyle);
  Driver.Dialog("TIME").Press(302).Cancel();
  time->Command(cmTimeStyle);
  EXPECT_EQ(std::memcmp(&date->DateStyle, &dateStyle, sizeof dateStyle), 0);
  EXPECT_EQ(std::memcmp(&time->TimeStyle, &timeStyle, sizeof timeStyle), 0);
  EXPECT_EQ(date->Text, "06 03 2024");
  EXPECT_EQ(time->Text, " 7:45:10 AM");

  TSerialObject* serial = Serial("8", "00000042", 1);
  const TSerialFormat format = serial->SerialFormat;
  Driver.Dialog("SERIAL").Retype(102, "7").Press(201).Cancel();
  serial->Command(cmSerialStyle);
  EXPECT_EQ(std::memcmp(&serial->SerialFormat, &format, sizeof format), 0);
  EXPECT_EQ(serial->Text, "00000042");
}

TEST_F(FieldObject, DatesAndTimesPrintTheValueTheyTookNotTheTimeOfPrinting) {
  auto* date = Add<TDateObject>();
  auto* time = Add<TTimeObject>();
  TFixedClock later(March6);
  EXPECT_EQ(PrintLabel(*date, true), QStringList{"05 03 2024"});
  EXPECT_EQ(PrintLabel(*time, true), QStringList{" 9:05:30 PM"});
}

TEST_F(FieldObject, ASerialCountsOnFromTheSecondLabelOfARun) {
  auto* serial = Add<TSerialObject>();
  QStringList printed;
  bool markedEach = true;
  // The first label, a second copy of it, then two new labels.
  for (const bool advance : {false, false, true, true}) {
    Host.Modified = false;
    printed += PrintLabel(*serial, advance);
    markedEach = markedEach && Host.Modified;
  }
  EXPECT_EQ(printed, (QStringList{"00000001", "00000001", "00000002", "00000003"}));
  EXPECT_TRUE(markedEach);
  EXPECT_STREQ(serial->SerialFormat.Number, "00000003");
  EXPECT_EQ(serial->Text, "00000003");
  EXPECT_FALSE(Cancelled);
}

// Three labels from 00000001 leave 00000004 for the next run; a run that failed leaves the start.
TEST_F(FieldObject, ARunEndsOnTheNextNumberOrGoesBackWhenItFailed) {
  for (const bool printed : {true, false}) {
    auto* serial = Serial("8", "00000001", 1);
    serial->BeginPrintRun();
    for (const bool advance : {false, true, true}) PrintLabel(*serial, advance);
    EXPECT_TRUE(serial->EndPrintRun(printed));
    EXPECT_EQ(serial->Text, printed ? "00000004" : "00000001");
    EXPECT_STREQ(serial->SerialFormat.Number, printed ? "00000004" : "00000001");
  }
}

TEST_F(FieldObject, RestylingASerialKeepsItsNumberInTheNewFormat) {
  TSerialObject* serial = Serial("8", "00000003", 1);
  Driver.Dialog("SERIAL").Press(201).Ok();
  serial->Command(cmSerialStyle);
  EXPECT_EQ(serial->Text, "3");
  Driver.Dialog("SERIAL").Retype(101, "4").Press(201).Ok();
  serial->EditAction();
  EXPECT_EQ(serial->Text, "0003");
  EXPECT_STREQ(serial->SerialFormat.Digits, "4");
  EXPECT_EQ(serial->SerialFormat.LeadingZeros, 1);
}

TEST_F(FieldObject, ASerialPastTheSignedRangeKeepsCounting) {
  TSerialObject* serial = Serial("8", "2147483647", 1);
  QStringList printed;
  for (int label = 0; label < 3; ++label) printed += PrintLabel(*serial, label > 0);
  EXPECT_EQ(printed, (QStringList{"2147483647", "2147483648", "2147483649"}));
}

TEST_F(FieldObject, ASeriesAtItsLastNumberStopsTheRunInsteadOfRepeatingIt) {
  TSerialObject* serial = Serial("10", "9999999998", 1);
  Driver.MessageBox(IDOK);
  EXPECT_EQ(PrintLabel(*serial, false), QStringList{"9999999998"});
  EXPECT_EQ(PrintLabel(*serial, true), QStringList{"9999999999"});
  EXPECT_FALSE(serial->SeriesEnded());
  EXPECT_TRUE(PrintLabel(*serial, true).isEmpty());
  EXPECT_TRUE(Cancelled);
  EXPECT_TRUE(serial->SeriesEnded());
  EXPECT_STREQ(serial->SerialFormat.Number, "9999999999");
  const std::vector<TModalRecord> boxes = Driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, "Error");
  EXPECT_EQ(boxes[0].Flags, MB_OK | MB_ICONHAND);
  EXPECT_TRUE(boxes[0].Text.contains("9999999999")) << boxes[0].Text.toStdString();

  // The next run cannot start with the used number either, until the user sets another.
  Driver.MessageBox(IDOK);
  EXPECT_TRUE(PrintLabel(*serial, false).isEmpty());
  EXPECT_TRUE(Cancelled);
  Driver.Dialog("SERIAL").Retype(102, "5").Ok();
  serial->Command(cmSerialStyle);
  EXPECT_EQ(PrintLabel(*serial, false), QStringList{"0000000005"});
}

TEST_F(FieldObject, ACountOnAfterTheLastNumberEndsTheSeries) {
  // As the print run counts each field on once more when it ends.
  TSerialObject* serial = Serial("10", "9999999999", 1);
  EXPECT_FALSE(serial->UpdateValue(1));
  EXPECT_TRUE(serial->SeriesEnded());
  EXPECT_EQ(serial->Text, "9999999999");
  EXPECT_TRUE(serial->UpdateValue(0));
  EXPECT_TRUE(serial->SeriesEnded());  // still the used number
}

TEST_F(FieldObject, EachKindsRecordEndsWithAVersionAndItsStyleRecord) {
  auto* date = Add<TDateObject>();
  auto* time = Add<TTimeObject>();
  auto* serial = Add<TSerialObject>();
  // The version 0, then a little-endian word per control: 101 on, 102 and 103 off, and so on.
  const QByteArray dateTail =
      QByteArray::fromHex("0000 010000000000 010000000000 01000000 0100000000000000 010001000100");
  const QByteArray timeTail = QByteArray::fromHex("0000 01000000 01000000 0000000000000100 01000000");
  // The version, Digits "8" in 3 bytes, Number "00000001" in 11, LeadingZeros 1.
  const QByteArray serialTail = QByteArray::fromHex("0000 380000 3030303030303031000000 0100");
  EXPECT_EQ(Record(*date).right(32).toHex(), dateTail.toHex());
  EXPECT_EQ(Record(*time).right(22).toHex(), timeTail.toHex());
  EXPECT_EQ(Record(*serial).right(18).toHex(), serialTail.toHex());
  // Everything before that is the text record.
  TTextObject text(&Host);
  text.Text = "00000001";
  text.Description = "Serial Number Object";
  EXPECT_EQ(Record(*serial).size(), Record(text).size() + 18);
}

TEST_F(FieldObject, ReadBackADateOrTimeTakesTheClockAgainAndASerialKeepsItsText) {
  auto* date = Add<TDateObject>();
  auto* time = Add<TTimeObject>();
  TSerialObject* serial = Serial("6", "000041", 1);
  date->Command(cmLockPosition);  // a text object's field, to see that it comes back
  const QByteArray dateRecord = Record(*date), timeRecord = Record(*time);
  serial->Text = "as shown";
  const QByteArray serialRecord = Record(*serial);

  TFixedClock later(March6);
  const auto dateBack = FromRecord<TDateObject>(dateRecord);
  const auto timeBack = FromRecord<TTimeObject>(timeRecord);
  const auto serialBack = FromRecord<TSerialObject>(serialRecord);
  ASSERT_TRUE(dateBack && timeBack && serialBack);
  EXPECT_EQ(dateBack->Text, "06 03 2024");
  EXPECT_EQ(timeBack->Text, " 7:45:10 AM");
  EXPECT_EQ(serialBack->Text, "as shown");
  EXPECT_EQ(std::memcmp(&dateBack->DateStyle, &date->DateStyle, sizeof date->DateStyle), 0);
  EXPECT_EQ(std::memcmp(&timeBack->TimeStyle, &time->TimeStyle, sizeof time->TimeStyle), 0);
  EXPECT_EQ(std::memcmp(&serialBack->SerialFormat, &serial->SerialFormat, sizeof serial->SerialFormat), 0);
  EXPECT_TRUE(dateBack->Locked);
  EXPECT_EQ(dateBack->MenuId, 105);
  EXPECT_EQ(timeBack->MenuId, 106);
  EXPECT_EQ(serialBack->MenuId, 107);
  EXPECT_FALSE(serialBack->NeedsSizing);
  EXPECT_FALSE(serialBack->IsNew);
}
