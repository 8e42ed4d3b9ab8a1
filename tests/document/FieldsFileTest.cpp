// A label with a date, a time and a serial-number field through a real label window: added by
// the Objects commands, styled, saved, opened again and saved once more.
#include "document/LabelFixture.h"
#include "objects/DateObject.h"
#include "objects/SerialObject.h"
#include "objects/TimeObject.h"
#include "platform/desktop/Clock.h"
#include "platform/windows/ModalDriver.h"
#include "support/TempFolder.h"

namespace {

const QDateTime March5(QDate(2024, 3, 5), QTime(21, 5, 30));
const QDateTime March6(QDate(2024, 3, 6), QTime(7, 45, 10));

template <class T>
T* ChildOf(TPasteWindow& canvas) {
  for (int i = 0; i < canvas.ChildCount(); ++i)
    if (auto* found = dynamic_cast<T*>(canvas.ChildAt(i))) return found;
  return nullptr;
}

class FieldsFile : public TLabelFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TLabelFixture::TearDown();
  }
  static std::unique_ptr<TLabWindow> Opened(const QString& path) {
    auto window = std::make_unique<TLabWindow>();
    window->resize(400, 300);
    window->SetupWindow();
    EXPECT_TRUE(window->LoadFromFile(path));
    return window;
  }

  TTempFolder Folder;
  TModalDriver Driver;
};

}  // namespace

TEST_F(FieldsFile, ALabelWithEachFieldComesBackAndSavesTheSameBytesAgain) {
  TFixedClock clock(March5);
  for (const int command : {cmAddDate, cmAddTime, cmAddSerial}) Window->Command(command);
  ASSERT_EQ(Canvas().ChildCount(), 3);
  auto* date = ChildOf<TDateObject>(Canvas());
  auto* serial = ChildOf<TSerialObject>(Canvas());
  ASSERT_TRUE(date && serial && ChildOf<TTimeObject>(Canvas()));
  Driver.Dialog("DATE").Press(203).Press(404).Ok();
  date->Command(cmDateStyle);
  Driver.Dialog("SERIAL").Retype(102, "42").Ok();
  serial->Command(cmSerialStyle);
  const QRect serialArea = serial->Area();
  Canvas().DeselectAll();
  ASSERT_TRUE(Window->SaveToFile(Folder.Path("fields.twl")));

  auto again = Opened(Folder.Path("fields.twl"));
  EXPECT_FALSE(again->Modified);
  ASSERT_TRUE(again->SaveToFile(Folder.Path("again.twl")));
  EXPECT_EQ(Folder.ReadAll("fields.twl"), Folder.ReadAll("again.twl"));
  EXPECT_FALSE(Folder.ReadAll("fields.twl").isEmpty());

  // A day later: the date and the time are today's, the serial number is the stored one, and a
  // field read from the file keeps the size it had.
  TFixedClock later(March6);
  auto next = Opened(Folder.Path("fields.twl"));
  EXPECT_FALSE(next->Modified);
  EXPECT_EQ(ChildOf<TDateObject>(*next->Canvas)->Text, "06/March/2024");
  EXPECT_EQ(ChildOf<TTimeObject>(*next->Canvas)->Text, " 7:45:10 AM");
  TSerialObject* serialBack = ChildOf<TSerialObject>(*next->Canvas);
  EXPECT_EQ(serialBack->Text, "00000042");
  EXPECT_STREQ(serialBack->SerialFormat.Number, "00000042");
  EXPECT_EQ(serialBack->Area(), serialArea);
}
