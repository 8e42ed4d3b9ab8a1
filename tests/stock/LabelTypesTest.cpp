/*
 * Checks how the collection of label types is written to a definition file and read back, how
 * lengths become scaled 16-bit numbers, and how lookup, replacement and deletion treat the types
 * in memory. The fixture installs a fresh collection through SetLabelTypes before each of its
 * tests, because the collection and CurrentLabelType are shared by the whole program. A failed
 * load or save shows a message box, so a test creates a TModalDriver and queues the answer before
 * the call, then reads the recorded boxes. The last test uses TPrivateDefinitions in place of the
 * fixture.
 */
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"
#include "support/DiskFull.h"
#include "support/NestedRecords.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include "PrivateDefinitions.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The worked example: one metric type, Sheet 24, in a collection with Limit 30 and Delta 10.
const QByteArray Sheet24File = QByteArray::fromHex(
    "3200"
    "01001E000A00"
    "E903"
    "0800"
    "5368656574203234"
    "03000800"
    "86000000007E"
    "869A99999907"
    "84666666664E"
    "836666666666"
    "820000000020"
    "000000000000"
    "0000"
    "01");

// The numbers are labels across and down, width, height, top margin, left margin, horizontal gap
// and vertical gap. Each call makes a new object, so a test can insert several and the collection
// owns each one.
std::unique_ptr<TLabelType> Sheet24() {
  return std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true);
}

class LabelTypesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Types are identified by number in the stream, so both must be registered before anything is
    // loaded or saved. This runs again for each test in the same process.
    RegisterLabelTypeStream();
    RegisterCollectionType();
    // Limit and Delta are written to the file, so the byte comparison with Sheet24File holds only
    // with 30 and 10 here.
    SetLabelTypes(std::make_unique<TCollection>(30, 10));
    CurrentLabelType = nullptr;
  }
  void TearDown() override { SetLabelTypes(std::make_unique<TCollection>(20, 20)); }

  QString Def() const { return Folder.Path("TAGWRITE.LDF"); }

  // Loads a file that must fail: one message, then an empty collection of Limit 30, Delta 10.
  void ExpectLoadFailure(const char* what) {
    // The driver must exist and hold its answer before the load, which shows the box while it
    // runs.
    TModalDriver driver;
    driver.MessageBox(IDOK);
    LoadLabelTypes(Def());
    const auto boxes = driver.Asked(TModalKind::MessageBox);
    // A failed ASSERT leaves only this helper, not the calling test. It guards the boxes[0]
    // accesses below.
    ASSERT_EQ(boxes.size(), 1u) << what;
    EXPECT_EQ(boxes[0].Text, "Unable to load label definition file") << what;
    EXPECT_EQ(boxes[0].Caption, "Error");
    // The mask leaves only the icon bits, so the button flags don't affect the comparison.
    EXPECT_EQ(boxes[0].Flags & MB_ICONMASK, MB_ICONHAND);
    EXPECT_EQ(boxes[0].Owner, nullptr);
    EXPECT_EQ(LabelTypes().Count(), 0) << what;
    EXPECT_EQ(LabelTypes().Limit, 30);
    EXPECT_EQ(LabelTypes().Delta, 10);
  }

  TTempFolder Folder;
};

}  // namespace

TEST_F(LabelTypesTest, TheWorkedExampleIsThoseSixtyThreeBytes) {
  LabelTypes().Insert(Sheet24());
  ASSERT_TRUE(SaveLabelTypes(Def()));
  // Comparing spaced hex text makes a mismatch readable in the test output.
  EXPECT_EQ(Folder.ReadAll("TAGWRITE.LDF").toHex(' '), Sheet24File.toHex(' '));
  // The rows of the constant add up to 2 + 6 + 2 + 2 + 8 + 4 + 36 + 2 + 1 = 63.
  EXPECT_EQ(Sheet24File.size(), 63);
}

TEST_F(LabelTypesTest, TheWorkedExampleLoadsWithItsScaledValues) {
  Folder.WriteAll("TAGWRITE.LDF", Sheet24File);
  LoadLabelTypes(Def());
  ASSERT_EQ(LabelTypes().Count(), 1);
  const TLabelType& t = *LabelTypeAt(0);
  EXPECT_EQ(t.Name, "Sheet 24");
  EXPECT_TRUE(t.Notes.isNull());
  // Tenths of a millimetre: 63.5 x 10 = 635 and 33.9 x 10 = 339, in the order of the array m
  // below.
  const int expected[] = {635, 339, 129, 72, 25, 0};
  const TMeasurement m[] = {TMeasurement::LabelWidth, TMeasurement::LabelHeight,   TMeasurement::TopMargin,
                            TMeasurement::LeftMargin, TMeasurement::HorizontalGap, TMeasurement::VerticalGap};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.Scaled(m[i], 10), expected[i]) << i;
}

TEST_F(LabelTypesTest, SavingAndLoadingKeepsOrderBytesLimitAndDelta) {
  // 7 and 3 differ from the fixture's 30 and 10, so finding them after the load proves that they
  // came from the file.
  auto types = std::make_unique<TCollection>(7, 3);
  types->Insert(Sheet24());
  types->Insert(std::make_unique<TLabelType>("Letter", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, "", false));
  types->Insert(Sheet24());
  SetLabelTypes(std::move(types));
  ASSERT_TRUE(SaveLabelTypes(Def()));
  const QByteArray first = Folder.ReadAll("TAGWRITE.LDF");
  LoadLabelTypes(Def());
  // Loading replaces the collection, so there are 3 types here and not 6.
  ASSERT_EQ(LabelTypes().Count(), 3);
  EXPECT_EQ(LabelTypes().Limit, 7);
  EXPECT_EQ(LabelTypes().Delta, 3);
  EXPECT_EQ(LabelTypeAt(1)->Name, "Letter");
  EXPECT_TRUE(LabelTypeAt(1)->Notes.isNull()) << "empty notes are stored with length 0 and read as absent";
  ASSERT_TRUE(SaveLabelTypes(Def()));
  // A second save of what was loaded must give the same bytes, so no value drifts from one round
  // trip to the next.
  EXPECT_EQ(Folder.ReadAll("TAGWRITE.LDF"), first);
}

// Metric values are multiplied by 10, inches by 25.4 and then 10: 2.5 in gives 635. 0.25 gives
// exactly 2.5, which goes to the even 2. 0.35 has no exact binary form and gives 3, whereas a true
// 3.5 would go to the even 4.
TEST_F(LabelTypesTest, ScaledRoundsHalvesToEvenAndConvertsInches) {
  const struct {
    double value;
    bool metric;
    int scaled;
  } cases[] = {
      {63.5, true, 635}, {2.5, false, 635}, {0.25, true, 2}, {0.35, true, 3},
      {0.15, true, 2},   {1, false, 254},   {0, true, 0},
  };
  for (const auto& c : cases) {
    const TLabelType t("T", 1, 1, c.value, 1, 0, 0, 0, 0, "", c.metric);
    EXPECT_EQ(t.Scaled(TMeasurement::LabelWidth, 10), c.scaled) << c.value;
  }
}

TEST_F(LabelTypesTest, ScaledValuesBeyondSixteenBitsSaturateInsteadOfWrapping) {
  // At a scale of 10 these become 50000, -50000 and 32767. The first two are clamped to the ends
  // of the signed 16-bit range, and the third just fits. ScaledFits is how a caller can tell a
  // clamped 32767 from a real one.
  const TLabelType t("Banner", 1, 1, 5000, -5000, 3276.7, 0, 0, 0, "", true);
  EXPECT_FALSE(t.ScaledFits(TMeasurement::LabelWidth, 10));
  EXPECT_EQ(t.Scaled(TMeasurement::LabelWidth, 10), 32767);
  EXPECT_EQ(t.Scaled(TMeasurement::LabelHeight, 10), -32768);
  EXPECT_TRUE(t.ScaledFits(TMeasurement::TopMargin, 10));
  EXPECT_EQ(t.Scaled(TMeasurement::TopMargin, 10), 32767);
}

TEST_F(LabelTypesTest, FindLabelTypeIsExactAndFindsTheFirst) {
  LabelTypes().Insert(Sheet24());
  LabelTypes().Insert(Sheet24());
  // In Qt a null string equals an empty one, so a plain comparison of names would find this type
  // when searching for "".
  LabelTypes().Insert(std::make_unique<TLabelType>(QString(), 1, 1, 1, 1, 0, 0, 0, 0, "", true));
  EXPECT_EQ(FindLabelType("Sheet 24"), LabelTypeAt(0));
  EXPECT_EQ(FindLabelType("SHEET 24"), nullptr);
  EXPECT_EQ(FindLabelType("Sheet 2"), nullptr);
  EXPECT_EQ(FindLabelType(""), nullptr) << "a type without a name matches no name";
}

TEST_F(LabelTypesTest, UnreadableFilesGiveTheMessageAndAnEmptyCollection) {
  // No file has been written yet, so this covers the missing file.
  ExpectLoadFailure("missing");
  // left(40) cuts the 63-byte example short, and mid(8) drops its first 8 bytes so that a label
  // type stands where the collection is expected. However deep the nesting, the load must end with
  // the message.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"truncated", Sheet24File.left(40)},
      {"unknown type 2019", QByteArray::fromHex("320001001E000A00E307")},
      {"no collection", QByteArray::fromHex("0000")},
      {"a label type, not a collection", Sheet24File.mid(8)},
      {"collections nested 100 deep", NestedCollections(100)},
      {"collections nested 2,300 deep", NestedCollections(2300)},
      {"collections nested 26,000 deep", NestedCollections(26000)},
      {"a collection among the types", NestedCollections(2)},
      {"a label among the types", QByteArray::fromHex("320002001E000A00") + Sheet24File.mid(8) + NestedLabel(1)},
      {"a count out of range", QByteArray::fromHex("3200FD3F1E000A00") + Sheet24File.mid(8)},
  };
  for (const auto& c : cases) {
    Folder.WriteAll("TAGWRITE.LDF", c.bytes);
    ExpectLoadFailure(c.what);
  }
}

TEST_F(LabelTypesTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  Folder.WriteAll("TAGWRITE.LDF", Sheet24File);
  // Each type takes 55 bytes after the 8 at the start, so 400 of them need 22,008 bytes, far more
  // than the 4096 given to TDiskFull.
  for (int i = 0; i < 400; ++i) LabelTypes().Insert(Sheet24());
  TModalDriver driver;
  driver.MessageBox(IDOK);
  {
    TDiskFull full(4096);
    // If the limit were not in force, the save would succeed and the test would prove nothing
    // about failure.
    ASSERT_TRUE(full.Active());
    EXPECT_FALSE(SaveLabelTypes(Def()));
  }
  const auto boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Unable to save label definition file");
  EXPECT_EQ(boxes[0].Caption, "Error");
  // The old bytes must survive, so a save may not overwrite the existing file before the new
  // content is complete.
  EXPECT_EQ(Folder.ReadAll("TAGWRITE.LDF"), Sheet24File);
  EXPECT_EQ(LabelTypes().Count(), 400) << "the collection in memory is unchanged";
}

TEST_F(LabelTypesTest, SavingIntoAFolderThatCannotBeWrittenIsReported) {
  TModalDriver driver;
  driver.MessageBox(IDOK);
  // The parent folder does not exist, and saving must report that rather than create it.
  EXPECT_FALSE(SaveLabelTypes(Folder.Path("no such folder/TAGWRITE.LDF")));
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox)[0].Text, "Unable to save label definition file");
}

TEST_F(LabelTypesTest, ModifiedTypesStayAliveAndDeletedOnesRepointTheirUsers) {
  LabelTypes().Insert(Sheet24());
  LabelTypes().Insert(std::make_unique<TLabelType>("B", 1, 1, 10, 10, 0, 0, 0, 0, "", true));
  TLabelType* old = LabelTypeAt(0);
  ReplaceLabelType(0, Sheet24());
  EXPECT_NE(LabelTypeAt(0), old);
  EXPECT_EQ(old->Name, "Sheet 24") << "a window still using the old definition keeps valid values";

  TLabelType* b = LabelTypeAt(1);
  // Making the doomed type the current one shows that deletion moves CurrentLabelType to a
  // remaining type.
  CurrentLabelType = b;
  TLabelType* seenDoomed = nullptr;
  TLabelType* seenReplacement = nullptr;
  // The listener captures local variables by reference, so it must be removed by its id before
  // they go out of scope.
  const int id = OnLabelTypeDeleted([&](TLabelType* doomed, TLabelType* replacement) {
    seenDoomed = doomed;
    seenReplacement = replacement;
  });
  DeleteLabelType(1);
  RemoveLabelTypeListener(id);
  // Only the addresses are compared, because the deleted type must not be read any more.
  EXPECT_EQ(seenDoomed, b);
  EXPECT_EQ(seenReplacement, LabelTypeAt(0));
  EXPECT_EQ(CurrentLabelType, LabelTypeAt(0));
  DeleteLabelType(0);
  EXPECT_EQ(CurrentLabelType, nullptr) << "none remains";
}

// A stock the dialogs could never make is offered nowhere, yet stays in the file as it was.
TEST(LabelTypesLayout, AStockWithoutPositionsOrWithTooManyIsOfferedNowhereAndKept) {
  // Points ProgramFiles().DefFileName at a temporary file, which the save below writes, and
  // restores the old name when it goes out of scope.
  TPrivateDefinitions definitions;
  TPrivateDefinitions::Add(std::make_unique<TLabelType>("Empty", 0, 5, 10, 10, 0, 0, 0, 0, QString(), true));
  TPrivateDefinitions::Add(std::make_unique<TLabelType>("Huge", 100, 1, 10, 10, 0, 0, 0, 0, QString(), true));
  TLabelType* good =
      TPrivateDefinitions::Add(std::make_unique<TLabelType>("Edge", 99, 99, 1, 1, 0, 0, 0, 0, QString(), true));
  // Unusable types keep their index: 0 x 5 and 100 x 1 give null at 0 and 1, while 99 x 99, the
  // largest allowed, is still found at 2.
  EXPECT_EQ(LabelTypeAt(0), nullptr);
  EXPECT_EQ(LabelTypeAt(1), nullptr);
  EXPECT_EQ(LabelTypeAt(2), good);
  EXPECT_EQ(FirstLabelType(), good);
  EXPECT_EQ(FindLabelType("Empty"), nullptr);
  EXPECT_TRUE(LabelTypeProblem("Empty").contains("0 x 5"));
  EXPECT_TRUE(LabelTypeProblem("Edge").isEmpty());
  ASSERT_TRUE(SaveLabelTypes(ProgramFiles().DefFileName));
  const std::unique_ptr<TCollection> disk = TPrivateDefinitions::OnDisk();
  ASSERT_NE(disk, nullptr);
  EXPECT_EQ(disk->Count(), 3);
}
