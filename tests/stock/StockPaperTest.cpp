// The paper of a label stock: what the command line and the settings file write, the smallest
// standard paper that holds a stock, the settings file beside the definition file, and the
// "Paper:" box of the label type dialogs.
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabDialogs.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"
#include "stock/PaperChoice.h"
#include "stock/StockSettings.h"
#include "support/QtPrint.h"

#include "PrivateDefinitions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(StockPaper, ReadsWhatTheCommandLineAndTheSettingsFileWrite) {
  // Written is the form the program itself writes, which may differ from Text. For the cases that
  // are not valid only Text and Valid count.
  struct TCase {
    const char* Text;
    bool Valid;
    TPaperKind Kind;
    QSizeF Mm;
    const char* Written;
  };
  // Names and units may be in either case, with spaces around them. Inches are turned into
  // millimetres: 4 × 25.4 = 101.6 and 6 × 25.4 = 152.4. A size without a unit, with a zero or
  // negative side, or far too large is refused, and so is A3, which is not among the known names.
  const TCase cases[] = {
      {"A4", true, TPaperKind::A4, {210, 297}, "A4"},
      {"letter", true, TPaperKind::Letter, {215.9, 279.4}, "Letter"},
      {" Legal ", true, TPaperKind::Legal, {215.9, 355.6}, "Legal"},
      {"A5", true, TPaperKind::A5, {148, 210}, "A5"},
      {"Printer", true, TPaperKind::Printer, {}, "Printer"},
      {"100x150mm", true, TPaperKind::Custom, {100, 150}, "100x150mm"},
      {"100 x 150 mm", true, TPaperKind::Custom, {100, 150}, "100x150mm"},
      {"4x6in", true, TPaperKind::Custom, {101.6, 152.4}, "101.6x152.4mm"},
      {"62.5X29MM", true, TPaperKind::Custom, {62.5, 29}, "62.5x29mm"},
      {"A3", false, {}, {}, ""},
      {"0x150mm", false, {}, {}, ""},
      {"100x150", false, {}, {}, ""},
      {"-4x6in", false, {}, {}, ""},
      {"99999x10mm", false, {}, {}, ""},
      {"", false, {}, {}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TStockPaper paper;
    ASSERT_EQ(TStockPaper::Parse(c.Text, paper), c.Valid);
    // Nothing is checked in paper after a failed Parse().
    if (!c.Valid) continue;
    EXPECT_EQ(paper.Kind, c.Kind);
    EXPECT_NEAR(paper.SizeMm().width(), c.Mm.width(), 1e-9);
    EXPECT_NEAR(paper.SizeMm().height(), c.Mm.height(), 1e-9);
    EXPECT_EQ(paper.Text(), c.Written);
    // What Text() writes must parse to an equal paper, or a saved setting would change when it is
    // loaded.
    TStockPaper again;
    ASSERT_TRUE(TStockPaper::Parse(paper.Text(), again));
    EXPECT_EQ(again, paper);
  }
}

TEST(StockPaper, TheSmallestStandardPaperThatHoldsEveryPosition) {
  // The extent is the space the labels need in millimetres. 215.9 x 300 is too wide for A4 at 210
  // and too long for Letter at 279.4, which leaves Legal. 216.5 is 0.6 wider than Letter and
  // Legal, the widest here, so no standard paper is left.
  const std::pair<QSizeF, TPaperKind> cases[] = {
      {{209.55, 266.7}, TPaperKind::Letter},  // Letter is smaller than A4, and the 3 x 10 inch stock fits both
      {{203.7, 284.1}, TPaperKind::A4},       // a 3 x 8 A4 stock is too long for Letter
      {{140, 200}, TPaperKind::A5},          {{215.9, 300}, TPaperKind::Legal},
      {{210, 297}, TPaperKind::A4},         // to the very edge
      {{216.5, 300}, TPaperKind::Printer},  // none holds it: the printer's, and the warning
  };
  for (const auto& [extent, kind] : cases)
    EXPECT_EQ(TStockPaper::Holding(extent).Kind, kind) << extent.width() << " x " << extent.height();
}

TEST(StockPaper, FromTheCatalogue) {
  // Catalogue sizes are in points, 72 to the inch: 612 x 792 is 8.5 x 11 inches.
  EXPECT_EQ(TStockPaper::FromCatalogue("US-Letter", {612, 792}).Kind, TPaperKind::Letter);
  EXPECT_EQ(TStockPaper::FromCatalogue("a4", {}).Kind, TPaperKind::A4);
  // A paper without a known name keeps its measurements: 4 × 72 points are 4 inches, or 101.6 mm.
  const TStockPaper other = TStockPaper::FromCatalogue("Other", {4 * 72, 6 * 72});
  EXPECT_EQ(other.Kind, TPaperKind::Custom);
  EXPECT_EQ(other.SizeMm(), QSizeF(101.6, 152.4));
  // A roll has no fixed page, so the choice is left to the printer.
  EXPECT_EQ(TStockPaper::FromCatalogue("roll", {}).Kind, TPaperKind::Printer);
}

// The definitions are private to each test, and the settings file is found from their file name.
// The helpers read the files directly, so that the checks do not depend on the code under test.
class StockSettingsTest : public ::testing::Test {
protected:
  static QString FileName() { return StockSettingsFileName(ProgramFiles().DefFileName); }
  // A missing file or one that is not JSON also gives an empty array. An empty result therefore
  // proves that a record is gone only where the test has seen the setting before.
  static QJsonArray Records() {
    QFile file(FileName());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("labelTypes").toArray();
  }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static int Run(TLabelTypeDialogKind kind) { return RunLabelTypeDialog(nullptr, kind); }
  // Makes the type current before the dialog opens, so that a single Ok deletes it. The lookup
  // comes after the dialog, because && runs its left side first. It has its own driver for this
  // one dialog, even while the caller's is alive.
  static bool DeleteAndCheck(const QString& name) {
    CurrentLabelType = FindLabelType(name);
    TModalDriver driver;
    driver.Dialog("LABDEL").Ok();
    return Run(TLabelTypeDialogKind::Delete) == IDOK && !FindLabelType(name);
  }

  TPrivateDefinitions Definitions;
};

TEST_F(StockSettingsTest, KeysThisProgramDoesNotKnowAreKeptAndADamagedFileIsNoSettings) {
  {
    // The inner block closes the file before Load() opens it. Besides two named records the list
    // holds a bare number and a record without a name.
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": 1, "labelTypes": [
      {"name": "Roll 62", "paper": "62x29mm", "roll": {"gap": 3}},
      {"name": "Odd", "paper": "nonsense"}, 7, {"paper": "A4"}]})");
  }
  TStockSettingsFile settings(FileName());
  ASSERT_TRUE(settings.Load());
  EXPECT_EQ(settings.Find("Roll 62").Paper->Text(), "62x29mm");
  EXPECT_FALSE(settings.Find("Odd").Paper.has_value());
  // Changes a copy and stores it again. Only the paper is set here, so the "roll" part of the
  // record must come through Set() on its own.
  TStockSettings roll = settings.Find("Roll 62");
  roll.Paper = TStockPaper{TPaperKind::A5, {}};
  settings.Set("Roll 62", roll);
  settings.Rename("Odd", "Even");
  ASSERT_TRUE(settings.Save());
  const QJsonArray records = Records();
  // Of the four elements two are left: the number and the nameless record are dropped on saving.
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].toObject().value("paper").toString(), "A5");
  EXPECT_EQ(records[0].toObject().value("roll").toObject().value("gap").toInt(), 3);
  EXPECT_EQ(records[1].toObject().value("name").toString(), "Even");
  EXPECT_EQ(records[1].toObject().value("paper").toString(), "nonsense");  // kept as it was

  // One text is cut off, one is valid JSON but an array where an object is needed, and one is no
  // text at all.
  for (const QByteArray& damaged : {QByteArray("{\"labelTypes\": [ {"), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();
    QString problem;
    EXPECT_FALSE(settings.Load(&problem)) << damaged.toStdString();
    EXPECT_TRUE(problem.contains("LABELTYPES.JSON")) << problem;
    // The same object held settings from the first load, so a failed Load() must also clear what
    // was there.
    EXPECT_FALSE(settings.Find("Roll 62").Paper.has_value());
  }
}

TEST_F(StockSettingsTest, TheDialogsKeepThePaperBesideAnUnchangedDefinitionFile) {
  TModalDriver driver;
  driver.Dialog("LABDEF").Type(LabId::Name, "Plain").Ok();
  ASSERT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  // The bytes of a definition made without touching the paper box, to be compared with the same
  // definition made with a paper.
  const QByteArray plain = Bytes(ProgramFiles().DefFileName);
  ASSERT_TRUE(DeleteAndCheck("Plain"));

  driver.Dialog("LABDEF").Type(LabId::Name, "Plain").Retype(LabId::Paper, "US Letter").Ok();
  ASSERT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  // Equal bytes show that the paper went to the settings file alone, and the definition file keeps
  // its format.
  EXPECT_EQ(Bytes(ProgramFiles().DefFileName), plain);
  EXPECT_EQ(StockSettings().Find("Plain").Paper->Kind, TPaperKind::Letter);
  EXPECT_EQ(PaperOf(*FindLabelType("Plain")).Kind, TPaperKind::Letter);

  QString shown;
  CurrentLabelType = FindLabelType("Plain");
  // The box is read before it is retyped, so shown is the stored paper. The dialog says "US
  // Letter" where the settings file has "Letter".
  driver.Dialog("LABMOD")
      .Do([&](TDialog& d) { shown = d.GetDlgItemText(LabId::Paper); })
      .Retype(LabId::Paper, "100 x 150 mm")
      .Ok();
  ASSERT_EQ(Run(TLabelTypeDialogKind::Modify), IDOK);
  EXPECT_EQ(shown, "US Letter");
  EXPECT_EQ(StockSettings().Find("Plain").Paper->Text(), "100x150mm");

  ASSERT_TRUE(DeleteAndCheck("Plain"));
  // Deleting a type must take its record along, or a later type of the same name would inherit the
  // paper.
  EXPECT_TRUE(Records().isEmpty());
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join('\n').toStdString();
}

TEST_F(StockSettingsTest, APaperThatNamesNothingIsRefused) {
  TModalDriver driver;
  // The first Ok meets the refusal and leaves the dialog open, so the script can go on with a
  // valid paper and a second Ok.
  driver.Dialog("LABDEF").Type(LabId::Name, "Odd").Retype(LabId::Paper, "A3").Ok().Retype(LabId::Paper, "A5").Ok();
  driver.MessageBox(IDOK);
  ASSERT_EQ(Run(TLabelTypeDialogKind::Define), IDOK);
  const auto said = driver.Asked(TModalKind::MessageBox);
  // Exactly one message: A3 is refused once and A5 is taken without another.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(said[0].Text.startsWith("Paper:")) << said[0].Text;
  EXPECT_EQ(StockSettings().Find("Odd").Paper->Kind, TPaperKind::A5);
}

}  // namespace
