// The stock catalogue dialog as a person uses it, from Select Label Type and Add Label
// Definition: real dialogs answered through the modal driver, a real definition file.
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabDialogs.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"
#include "stock/SheetView.h"
#include "stock/StockCatalogue.h"
#include "stock/StockDialog.h"
#include "stock/StockSettings.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include "PrivateDefinitions.h"
#include "StockFixtures.h"

#include <QListWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Expected rows and label type names join brand, part and description with this, as in "Test RND —
// Round labels".
const QString Dash = QString::fromUtf8(" \u2014 ");

// Each test starts with the fixture templates as the only stock folder. Tests that need a real
// Avery sheet call UseInstalledDatabase() first.
class StockDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    Templates.WriteAll("test-templates.xml", TemplateFile(FixtureTemplates()));
    // This replaces the whole folder list, so sheets of an installed database cannot mix with the
    // fixture's and upset the row and file counts.
    SetStockFolders({Templates.Path("")});
  }
  // The folder list outlives a test, so it is put back here, before the member Templates and its
  // folder go.
  void TearDown() override { SetStockFolders(DefaultStockFolders()); }

  // Takes just the first default folder, so the list must not be empty, and the tests that call
  // this depend on that folder holding the Avery sheets they name.
  static void UseInstalledDatabase() { SetStockFolders({DefaultStockFolders().first()}); }

  // Adds one definition of 3 × 8 = 24 labels in memory and returns a borrowed pointer. Nothing is
  // written to the definition file: CancelTakesNothing relies on FileWritten() still being false
  // afterwards.
  static TLabelType* AddSheet24() {
    return TPrivateDefinitions::Add(
        std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
  }

  // Reads the definitions back from the file, not from memory. -1 means that there was no
  // collection to read, which keeps it apart from an empty one with 0.
  static int OnDiskCount() {
    const std::unique_ptr<TCollection> types = TPrivateDefinitions::OnDisk();
    return types ? types->Count() : -1;
  }

  // Gives the texts in list order as the filters leave them at this moment, so it has to be called
  // from a step that runs while the dialog is open.
  static QStringList Rows(TDialog& d) {
    QStringList rows;
    auto* list = static_cast<QListWidget*>(d.GetDlgItem(StockId::List));
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

  // Goes from a row to its template in three steps: Listed() turns the row into an index,
  // Choices() turns the index into a choice, and EntryOf() finds the entry. A row number holds
  // only for the current filters, and the cast is unchecked, so d must be the LABCAT dialog.
  static const TStockEntry& ListedEntry(TDialog& d, int row) {
    const auto& dialog = static_cast<TStockDialog&>(d);
    return StockCatalogue().EntryOf(StockCatalogue().Choices()[dialog.Listed()[row]]);
  }

  TPrivateDefinitions Definitions;
  TTempFolder Templates;
};

}  // namespace

// Goes through Select Label Type and the catalogue twice. The first take adds the stock, and the
// second must find it under the same name and hand back the same object.
TEST_F(StockDialogTest, SelectLabelTypeTakesAStockAndASecondTakeAddsNothing) {
  UseInstalledDatabase();
  TLabelType* sheet24 = AddSheet24();
  const QString avery = "Avery 5160" + Dash + "Address Labels";
  TLabelType* first = nullptr;
  for (int take = 0; take < 2; ++take) {
    SCOPED_TRACE(take);
    TModalDriver driver;
    QStringList rows;
    QString details;
    // This script has no Ok of its own: taking a stock in LABCAT must also close LABSEL with
    // success, or SelectLabelType() would not return true.
    driver.Dialog("LABSEL").Press(LabId::Catalogue);
    // The steps run in this order, so the rows are read after the search has narrowed the list and
    // the details after the row is selected.
    driver.Dialog("LABCAT")
        .Type(StockId::Search, "5160")
        .Do([&](TDialog& d) { rows = Rows(d); })
        .Select(StockId::List, avery)
        .Do([&](TDialog& d) { details = d.GetDlgItemText(StockId::Details); })
        .Ok();
    // The scripted steps run inside this call, so what they captured can be checked only after it
    // returns.
    ASSERT_TRUE(SelectLabelType(nullptr, sheet24));
    EXPECT_TRUE(rows.contains(avery)) << rows.join('\n');
    for (const QString& row : rows) EXPECT_TRUE(row.contains("5160")) << row;
    EXPECT_TRUE(details.startsWith("3 × 10 labels of 2.625 × 1 in; top margin 0.5 in, left margin 0.15625 in"))
        << details;
    ASSERT_NE(CurrentLabelType, nullptr);
    EXPECT_EQ(CurrentLabelType->Name, avery);
    // Sheet 24 and the stock make two in both rounds; a second copy would give three after the
    // second.
    EXPECT_EQ(LabelTypeCount(), 2);
    // Taking a stock saves the definitions. Sheet 24, until then only in memory, goes to the file
    // with it.
    EXPECT_EQ(OnDiskCount(), 2);
    // Kept so that the second round can compare the object itself; an equal name would not rule
    // out a duplicate.
    if (take == 0) first = CurrentLabelType;
    if (take == 1) {
      EXPECT_EQ(CurrentLabelType, first);
      EXPECT_TRUE(details.endsWith("Already among your label definitions.")) << details;
    }
  }
}

// The name box stays blank throughout. Taking a stock has to fill in the definition and close
// LABDEF without the check that a blank name would otherwise meet.
TEST_F(StockDialogTest, AddLabelDefinitionTakesAStockWithoutAskingForAName) {
  TModalDriver driver;
  driver.Dialog("LABDEF").Press(LabId::Catalogue);
  // The search ignores case: "test rnd" finds brand "Test" with part "RND". Return in the search
  // box then takes the selected row, with no step that selects one.
  driver.Dialog("LABCAT").Type(StockId::Search, "test rnd").Key(Qt::Key_Return);  // the first one listed
  EXPECT_EQ(RunLabelTypeDialog(nullptr, TLabelTypeDialogKind::Define), IDOK);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox).empty());  // no "Field may not be blank"
  ASSERT_EQ(LabelTypeCount(), 1);
  EXPECT_EQ(LabelTypeAt(0)->Name, "Test RND" + Dash + "Round labels");
  EXPECT_EQ(LabelTypeAt(0)->LabelsAcross, 4);
  EXPECT_EQ(OnDiskCount(), 1);
  EXPECT_EQ(CurrentLabelType, nullptr);  // no label window asked for one
}

// Cancelling the catalogue only leads back to Select Label Type, which needs a Cancel of its own.
// IN1 is a usable stock, so there was something to take.
TEST_F(StockDialogTest, CancelTakesNothing) {
  TLabelType* sheet24 = AddSheet24();
  TModalDriver driver;
  driver.Dialog("LABSEL").Press(LabId::Catalogue).Cancel();
  driver.Dialog("LABCAT").Type(StockId::Search, "IN1").Cancel();
  EXPECT_FALSE(SelectLabelType(nullptr, sheet24));
  EXPECT_EQ(CurrentLabelType, sheet24);
  EXPECT_EQ(LabelTypeCount(), 1);
  EXPECT_FALSE(TPrivateDefinitions::FileWritten());
}

// The OVER sheet has labels 38 mm high at a pitch of 30 mm, so neighbours overlap by 8 mm. It
// stays in the list, but it must not be possible to take it.
TEST_F(StockDialogTest, AStockThatCannotBeHeldIsGreyAndSaysWhy) {
  TModalDriver driver;
  // Starts as true so that the check below fails if the step never runs.
  bool okEnabled = true;
  QString details, tip;
  QColor colour;
  driver.Dialog("LABCAT")
      .Type(StockId::Search, "overlapping")
      .Do([&](TDialog& d) {
        okEnabled = d.GetDlgItem(IDOK)->isEnabled();
        details = d.GetDlgItemText(StockId::Details);
        auto* list = static_cast<QListWidget*>(d.GetDlgItem(StockId::List));
        // Inside the lambda a failed ASSERT leaves only this step. That is enough to keep item(0)
        // below from being used on an empty list.
        ASSERT_EQ(list->count(), 1);
        tip = list->item(0)->toolTip();
        colour = list->item(0)->foreground().color();
        EXPECT_EQ(colour, list->palette().color(QPalette::Disabled, QPalette::Text));
      })
      .Key(Qt::Key_Return)  // the default button is off: nothing happens
      .Cancel();
  // A null result also shows that Return did not take the stock before Cancel was reached.
  EXPECT_EQ(RunStockCatalogue(nullptr), nullptr);
  EXPECT_FALSE(okEnabled);
  EXPECT_TRUE(details.startsWith("This stock cannot be used: Its labels overlap")) << details;
  EXPECT_TRUE(tip.startsWith("Its labels overlap")) << tip;
  EXPECT_EQ(LabelTypeCount(), 0);
}

// One script passes through several filter states. The A4 choice made at the start stays in force
// while the search text is replaced and later cleared for the category.
TEST_F(StockDialogTest, PaperSizeAndCategoryNarrowTheListAndArrowKeysMoveThroughIt) {
  UseInstalledDatabase();
  TModalDriver driver;
  QStringList a4Rows, a4Papers, roundCategories, letterRows;
  int rowAfterDown = -1;
  driver.Dialog("LABCAT")
      .Select(StockId::Paper, "A4")
      .Type(StockId::Search, "l7163")
      .Do([&](TDialog& d) {
        a4Rows = Rows(d);
        // The papers are collected here because the row numbers mean something only while the
        // dialog shows this list.
        for (int row = 0; row < int(a4Rows.size()); ++row) a4Papers << ListedEntry(d, row).PaperId;
      })
      .Retype(StockId::Search, "5160")
      .Do([&](TDialog& d) { letterRows = Rows(d); })
      .Clear(StockId::Search)
      .Select(StockId::Category, "Round labels")
      .Do([&](TDialog& d) {
        for (int row = 0; row < int(Rows(d).size()); ++row) roundCategories << ListedEntry(d, row).Categories.join(' ');
      })
      .Focus(StockId::Search)
      .Key(Qt::Key_Down)
      .Do([&](TDialog& d) { rowAfterDown = d.ControlAs<TListBox>(StockId::List)->GetSelIndex(); })
      .Cancel();
  EXPECT_EQ(RunStockCatalogue(nullptr), nullptr);
  // Without this the loop over a4Papers would pass on an empty list; the round categories are
  // guarded in the same way.
  ASSERT_FALSE(a4Rows.isEmpty());
  EXPECT_TRUE(a4Rows.contains("Avery L7163" + Dash + "Mailing labels")) << a4Rows.join('\n');
  for (const QString& paper : a4Papers) EXPECT_EQ(paper, "A4");
  for (const QString& row : letterRows) EXPECT_FALSE(row.startsWith("Avery 5160")) << row;  // a US Letter sheet
  ASSERT_FALSE(roundCategories.isEmpty());
  for (const QString& categories : roundCategories) EXPECT_TRUE(categories.contains("round-label")) << categories;
  EXPECT_EQ(rowAfterDown, 1);
}

// Opens two files by hand from a folder the catalogue does not search: a broken one that must only
// raise a message, then a good one whose sheet must be listed and selected.
TEST_F(StockDialogTest, ATemplateFileTheUserOpensIsListedAndChosen) {
  TTempFolder elsewhere;
  // 3 × 70 = 210 mm and 8 × 37 = 296 mm, so the labels stay within A4 and the stock can be taken.
  elsewhere.WriteAll("mine.template", TemplateFile(R"(
<Template brand="Zed" part="Z1" size="A4" _description="My own sheet">
  <Label-rectangle id="0" width="70mm" height="37mm">
    <Layout nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm"/>
  </Label-rectangle>
</Template>)"));
  elsewhere.WriteAll("broken.template", "<Glabels-templates><Template brand=");
  TModalDriver driver;
  QString chosenRow;
  driver.Dialog("LABCAT")
      .Type(StockId::Search, "IN1")
      .Press(StockId::Open)
      .Press(StockId::Open)
      .Do([&](TDialog& d) {
        chosenRow = d.ControlAs<TListBox>(StockId::List)->GetSelString();
        // The search still held "IN1", which would have hidden the new sheet, so opening a file
        // has to clear it.
        EXPECT_EQ(d.GetDlgItemText(StockId::Search), "");
      })
      .Ok();
  // The answers are given in the order of the two Open presses: the broken file, its message box,
  // then the good file.
  driver.FileName(elsewhere.Path("broken.template"));
  driver.MessageBox(IDOK);
  driver.FileName(elsewhere.Path("mine.template"));
  const TLabelType* chosen = RunStockCatalogue(nullptr);
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(
      boxes[0].Text.startsWith("Cannot read the template file " + elsewhere.Path("broken.template") + ":\nline 1:"))
      << boxes[0].Text;
  EXPECT_EQ(boxes[0].Caption, "Error");
  EXPECT_EQ(chosenRow, "Zed Z1" + Dash + "My own sheet");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Name, chosenRow);
  EXPECT_EQ(chosen->LabelsDown, 8);
}

TEST_F(StockDialogTest, ASkippedFileIsNamedInTheDialog) {
  // Written after SetUp() has named the folder, so the catalogue must read its files later than
  // that call. The fixture's good file lies beside it, and the status must count that one alone.
  Templates.WriteAll("broken-templates.xml", "<Glabels-templates><Template brand=\"x\"");
  TModalDriver driver;
  QString status;
  driver.Dialog("LABCAT").Do([&](TDialog& d) { status = d.GetDlgItemText(StockId::Status); }).Cancel();
  RunStockCatalogue(nullptr);
  EXPECT_TRUE(status.contains("Skipped " + Templates.Path("broken-templates.xml") + ": line 1:")) << status;
  // The good file's sheets are all there.
  EXPECT_TRUE(
      status.startsWith(QString("%1 label sheets from 1 template files.").arg(StockCatalogue().Entries().size())))
      << status;
}

// TWO has two layouts on one sheet. Each is chosen in turn, and pixels of the drawn widget show
// which positions have the chosen fill and which the other.
TEST_F(StockDialogTest, TheSheetIsDrawnWithItsPositionsAndTheChosenPartPickedOut) {
  const TStockEntry* two = nullptr;
  for (const TStockEntry& e : StockCatalogue().Entries())
    if (e.Part == "TWO") two = &e;
  ASSERT_NE(two, nullptr);
  TSheetView view;
  // At this size height is the limit: (330 - 16) / 841.9 gives a scale of about 0.373, at which A4
  // is some 222 wide and fits into 260.
  view.resize(260, 330);
  // Takes a point in sheet coordinates and draws the widget anew for each call, so it follows the
  // last SetSheet().
  auto colourAt = [&](QPointF sheetPoint) {
    return view.grab().toImage().pixelColor(view.ToWidget(sheetPoint).toPoint());
  };
  // The second position of each part is probed, which fails if only the first one is drawn.
  const QPointF inPart1 = two->Positions(0)[1].center(), inPart2 = two->Positions(1)[1].center();
  // Rows of part 1 are 20 mm high at a pitch of 30 mm. The gap of 10 mm is about 28 points, so 14
  // points below the first label is its middle.
  const QPointF margin(5, 5), betweenRows(two->Positions(0)[0].center().x(), two->Positions(0)[0].bottom() + 14);
  for (int layout : {0, 1}) {
    SCOPED_TRACE(layout);
    view.SetSheet(two, layout, true);
    EXPECT_EQ(colourAt(inPart1), layout == 0 ? view.ChosenFill() : view.OtherFill());
    EXPECT_EQ(colourAt(inPart2), layout == 1 ? view.ChosenFill() : view.OtherFill());
    EXPECT_EQ(colourAt(margin), QColor(Qt::white));
    EXPECT_EQ(colourAt(betweenRows), QColor(Qt::white));
  }
  // A4 fills the height: 841.9 points at the scale the widget allows.
  EXPECT_NEAR(view.ToWidget({0, two->SheetSize().height()}).y() - view.ToWidget({0, 0}).y(), 330 - 16, 0.5);
  // With false as the last argument the part must lose the highlight colour, although it is still
  // the chosen one.
  view.SetSheet(two, 0, false);
  EXPECT_NE(colourAt(inPart1), view.palette().color(QPalette::Highlight));
}

// Runs the four kinds of dialog and looks for the catalogue button in each; only Define and Select
// may have it.
TEST_F(StockDialogTest, OnlyAddAndSelectOfferTheCatalogue) {
  AddSheet24();
  for (const auto& [kind, name, offered] : {std::tuple{TLabelTypeDialogKind::Define, "LABDEF", true},
                                            std::tuple{TLabelTypeDialogKind::Modify, "LABMOD", false},
                                            std::tuple{TLabelTypeDialogKind::Delete, "LABDEL", false},
                                            std::tuple{TLabelTypeDialogKind::Select, "LABSEL", true}}) {
    TModalDriver driver;
    // Starts as the opposite of what is expected, so a dialog that never opens fails the test.
    bool found = !offered;
    driver.Dialog(name).Do([&](TDialog& d) { found = d.GetDlgItem(LabId::Catalogue) != nullptr; }).Cancel();
    RunLabelTypeDialog(nullptr, kind);
    EXPECT_EQ(found, offered) << name;
  }
}

TEST_F(StockDialogTest, WithoutADatabaseTheDialogSaysWhatToInstall) {
  TTempFolder empty;
  // One folder exists without templates and the other does not exist; together they must give
  // advice, not an error or a crash.
  SetStockFolders({empty.Path(""), empty.Path("missing")});
  TModalDriver driver;
  QString status, details;
  bool okEnabled = true;
  driver.Dialog("LABCAT")
      .Do([&](TDialog& d) {
        status = d.GetDlgItemText(StockId::Status);
        details = d.GetDlgItemText(StockId::Details);
        okEnabled = d.GetDlgItem(IDOK)->isEnabled();
      })
      .Cancel();
  EXPECT_EQ(RunStockCatalogue(nullptr), nullptr);
  EXPECT_TRUE(status.contains("install the package glabels-data, or open a template file")) << status;
  EXPECT_EQ(details, "No stock matches.");
  EXPECT_FALSE(okEnabled);
}

// The two stocks differ in paper, so a fixed default could not satisfy both rounds.
TEST_F(StockDialogTest, AStockFromTheCatalogueKeepsItsSheetsPaper) {
  UseInstalledDatabase();
  for (const auto& [search, name, kind] :
       {std::tuple{"5160", "Avery 5160" + Dash + "Address Labels", TPaperKind::Letter},
        std::tuple{"l7163", "Avery L7163" + Dash + "Mailing labels", TPaperKind::A4}}) {
    SCOPED_TRACE(search);
    TModalDriver driver;
    driver.Dialog("LABDEF").Press(LabId::Catalogue);
    driver.Dialog("LABCAT").Type(StockId::Search, search).Select(StockId::List, name).Ok();
    ASSERT_EQ(RunLabelTypeDialog(nullptr, TLabelTypeDialogKind::Define), IDOK);
    const TLabelType* type = FindLabelType(name);
    ASSERT_NE(type, nullptr);
    // Checked apart from PaperOf(): the paper must be recorded under the type's name, since the
    // label measurements alone could also suggest one.
    ASSERT_TRUE(StockSettings().Find(name).Paper.has_value());
    EXPECT_EQ(PaperOf(*type).Kind, kind);
  }
}
