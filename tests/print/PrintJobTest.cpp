// Print jobs on a recording printer: which positions each sheet gets, with which serial numbers
// and guide marks, what the dialogs are asked, and how a job ends when the user cancels or the
// device fails.
#include "platform/windows/MessageBox.h"
#include "print/DataFile.h"
#include "print/PrintProgress.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "import/ImportFixture.h"
#include "print/CanvasPrintFixture.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

// What the abort dialog is told, and a way to act between labels as a user might.
class TRecordingProgress : public TPrintProgress {
public:
  void Show() override { Log << "show"; }
  void Hide() override { Log << "hide"; }
  void SetPageNumber(unsigned page) override { Log << QString::number(page); }
  void SetStage(const QString& text) override { Log << text; }
  void LetEventsThrough() override {
    // Counted before the hook runs, so the hook sees 1 at its first call, and a test can act at
    // the third call by comparing with 3.
    ++Labels;
    // Tests that only read the log leave the hook empty, and calling an empty std::function would
    // throw.
    if (BetweenLabels) BetweenLabels(Labels);
  }
  bool Aborted() const override { return UserAborted; }

  QStringList Log;
  int Labels = 0;
  std::function<void(int labels)> BetweenLabels;
  // Set from the hook, as a press of Cancel would set it. It stops nothing by itself: the job has
  // to ask Aborted() and act on the answer.
  bool UserAborted = false;
};

// One job and what it must leave behind. Sheets and Marks run in parallel with one entry per sheet
// put out, so a sheet without guide marks still needs an empty string in Marks, and a page
// repeated three times needs three entries in both.
struct TJobCase {
  const char* Name;
  TPrintRequest Options;
  bool DeviceCopies;
  QStringList Sheets;  // per sheet: position:number of every label drawn
  QStringList Marks;   // per sheet: the positions with guide marks
  int CopyCount;       // handed to the device
  int UniqueAsked;     // unique input dialogs
  QString PagesShown;  // page numbers in the abort dialog
  int First;           // the serial number before the job
  int After;           // and after it
};

// Gives the expected entries for a page that is put out several times. The results of two calls
// are joined with + when a job has two such pages, the copies of page 1 standing before those of
// page 2.
QStringList Repeated(const QString& sheet, int times) {
  QStringList sheets;
  for (int i = 0; i < times; ++i) sheets << sheet;
  return sheets;
}

// The sheet has 24 positions, and the numbers of a row follow from that. Skip 5 with 2 pages
// leaves 19 positions on the first sheet and 24 on the second, so 43 labels, 43 unique dialogs and
// a serial going from 1 to 44. Copies of a label share a serial but each asks its unique field: 2
// labels with 3 copies ask 6 times and end at 3. Copies of a page change neither count. A skip of
// 30 is dropped, not wrapped round to position 6.
const TJobCase JobCases[] = {
    {"defaults give one full sheet", Job("pages", 1), false, {Sequence(0, 23, 1)}, {""}, 1, 24, "1", 1, 25},
    {"labels 5 give positions 0 to 4 and one page",
     Job("labels", 5),
     false,
     {Sequence(0, 4, 1)},
     {""},
     1,
     5,
     "1",
     1,
     6},
    {"labels 2 with 3 copies each", Job("labels", 2, 0, 3), false, {"0:1 1:1 2:1 3:2 4:2 5:2"}, {""}, 1, 6, "1", 1, 3},
    {"skip 5 with pages 2",
     Job("pages", 2, 5),
     false,
     {Sequence(5, 23, 1), Sequence(0, 23, 20)},
     {"", ""},
     1,
     43,
     "1 2",
     1,
     44},
    {"a skip of a sheet or more feeds no empty sheet",
     Job("pages", 2, 30),
     false,
     {Sequence(0, 23, 1), Sequence(0, 23, 25)},
     {"", ""},
     1,
     48,
     "1 2",
     1,
     49},
    {"guide marks only on printed positions",
     Job("labels", 4, 5, 1, 1, true),
     false,
     {Sequence(5, 8, 1)},
     {"5 6 7 8"},
     1,
     4,
     "1",
     1,
     5},
    {"copies of a label go on across the page end",
     Job("labels", 3, 22, 3),
     false,
     {"22:1 23:1", "0:1 1:2 2:2 3:2 4:3 5:3 6:3"},
     {"", ""},
     1,
     9,
     "1 2",
     1,
     4},
    {"copies of each page 3: each page put out three times, counters once per page", Job("pages", 2, 0, 1, 3), false,
     Repeated(Sequence(0, 23, 1), 3) + Repeated(Sequence(0, 23, 25), 3), Repeated("", 6), 3, 48, "1 2", 1, 49},
    {"copies of each page 3 on a device that makes them",
     Job("pages", 1, 0, 1, 3),
     true,
     {Sequence(0, 23, 1)},
     {""},
     3,
     24,
     "1",
     1,
     25},
    {"the first label never advances the serial", Job("labels", 2), false, {"0:41 1:42"}, {""}, 1, 2, "1", 41, 43},
};

// Each row gets its own fixture object, so the serial number and the count of modifications that
// one row leaves do not reach the next.
class JobTable : public TPrintFixture, public ::testing::WithParamInterface<TJobCase> {};

TEST_P(JobTable, SheetsSerialsMarksAndDialogs) {
  const TJobCase& c = GetParam();
  TCountingField* serial = Counter(c.First);
  InputField<TUniqueInputObject>("Lot", 10, 60);
  // With DeviceCopies false the target refuses a copy count above 1, and the pages are repeated in
  // the recording instead. It notes the count asked for in both cases, which is why CopyCount is 3
  // in both rows with 3 page copies.
  TRecordingTarget target(c.DeviceCopies);
  TRecordingProgress progress;
  int asked = 0;
  TPrintServices services;
  services.Progress = &progress;
  // Stands in for the dialog and counts its calls. The buffer carries the answers back, here a
  // single one because the label has one unique field.
  services.Input.Unique = [&asked](QWidget*, QStringList& buffer, int, int) {
    ++asked;
    buffer = QStringList{"L1"};
    return IDOK;
  };

  EXPECT_EQ(Run(c.Options, target, services), TPrintOutcome::Printed);

  QStringList sheets, marks;
  // Adds an entry even for a sheet with nothing on it, so comparing the lists also checks the
  // number of sheets. The text of the Lot field does not disturb the result, since Counted accepts
  // eight digits and nothing else.
  for (const auto& sheet : target.Sheets) {
    sheets << Counted(sheet, *serial);
    marks << Marks(sheet);
  }
  EXPECT_EQ(sheets, c.Sheets);
  EXPECT_EQ(marks, c.Marks);
  EXPECT_EQ(target.CopyCount, c.CopyCount);
  EXPECT_EQ(asked, c.UniqueAsked);
  // Page numbers share the log with the stage texts and with show and hide; the pattern keeps the
  // entries made of digits alone.
  EXPECT_EQ(progress.Log.filter(QRegularExpression("^\\d+$")).join(' '), c.PagesShown);
  EXPECT_EQ(target.Log, (QStringList{"begin", "end"}));
  EXPECT_EQ(target.Title, "Sheet 24");
  // The label shows, and the next job prints, the number after the last one printed.
  EXPECT_EQ(serial->Number, c.After);
  // Once for the job, not once for each label: the rows with 48 labels expect 1 as well.
  EXPECT_EQ(MarkedModified, 1);
}

INSTANTIATE_TEST_SUITE_P(Print, JobTable, ::testing::ValuesIn(JobCases),
                         [](const ::testing::TestParamInfo<TJobCase>& info) {
                           // The index, counted from 0, makes the name because test names may hold
                           // letters, digits and underscores only, and the row names have spaces.
                           // A row inserted in the middle renumbers the cases after it.
                           return "Case" + std::to_string(info.index);
                         });

using PrintJob = TPrintFixture;

// Device pixels are tenths of a millimetre and y runs downwards as negative. The left margin of
// 7.2 mm less the offset of 64 gives 8, and the top margin of 12.9 mm less 42 gives 87. A label of
// 635 x 339 then ends at 643 and 426. Position 4 is the second column of the second row: 8 + 635 +
// 25 for the gap gives 668, and 87 + 339 gives 426, as there is no gap between rows.
TEST_F(PrintJob, WorkedExampleOnADeviceWithAPrintingOffset) {
  TRecordingTarget target(false, QPoint(64, 42));
  ASSERT_EQ(Run(Job("labels", 5, 0, 1, 1, true), target), TPrintOutcome::Printed);
  std::vector<std::vector<int>> marks;
  // The label holds no objects here, so the rectangles recorded are the guide marks, one for each
  // of the five labels.
  for (const TDCCall& call : target.Sheets.at(0))
    if (call.Op == "Rectangle") marks.push_back(call.Args);
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_EQ(marks[0], (std::vector<int>{8, -87, 643, -426}));
  EXPECT_EQ(marks[4], (std::vector<int>{668, -426, 1303, -765}));
}

// The field with 1 was added first but is raised to the top, so 7 must be drawn before it. Drawing
// in the order of adding would give 1 and then 7.
TEST_F(PrintJob, ObjectsAreDrawnBottomToTopEachInItsOwnSavedState) {
  TCountingField* added = Counter(1);
  TCountingField* later = Counter(7);
  added->BringWindowToTop();  // the first one added is now on top
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("labels", 1), target), TPrintOutcome::Printed);
  QStringList ops;
  for (const TDCCall& call : target.Sheets.at(0))
    if (call.Op == "SaveDC" || call.Op == "RestoreDC" || call.Op == "DrawText")
      ops << (call.Op == "DrawText" ? call.Text : call.Op);
  // Each object's own save and restore (the text printing's) nest inside the job's.
  EXPECT_EQ(ops, (QStringList{"SaveDC", "SaveDC", "00000007", "RestoreDC", "RestoreDC", "SaveDC", "SaveDC", "00000001",
                              "RestoreDC", "RestoreDC"}));
  EXPECT_EQ(later->Number, 8);
}

// Both labels fall on one page, so its number is logged once. The calls between labels leave no
// entry in the log.
TEST_F(PrintJob, TheAbortDialogIsToldThePageAndTheStage) {
  Counter();
  TRecordingTarget target;
  TRecordingProgress progress;
  TPrintServices services;
  services.Progress = &progress;
  ASSERT_EQ(Run(Job("labels", 2), target, services), TPrintOutcome::Printed);
  EXPECT_EQ(progress.Log, (QStringList{"show", "Constructing", "1", "Rendering to Device Driver", "hide"}));
}

TEST_F(PrintJob, CancelInTheAbortDialogAbandonsTheDocumentAndPutsTheSerialBack) {
  TCountingField* serial = Counter(5);
  TRecordingTarget target;
  TRecordingProgress progress;
  // The flag goes up inside the third call, so a fourth call would show that the job went on after
  // the Cancel. By then the serial has moved past 5, and the job has to put it back.
  progress.BetweenLabels = [&progress](int labels) {
    if (labels == 3) progress.UserAborted = true;
  };
  TPrintServices services;
  services.Progress = &progress;
  EXPECT_EQ(Run(Job("pages", 3), target, services), TPrintOutcome::Aborted);
  EXPECT_EQ(progress.Labels, 3);  // no label after the Cancel
  EXPECT_EQ(target.Log, (QStringList{"begin", "abort"}));
  EXPECT_EQ(serial->Number, 5);
  EXPECT_EQ(MarkedModified, 0);
}

// Two ways to fail. The first target refuses the document itself, so no page is begun; the second
// fails in the middle of the job, when numbers have already been printed and the serial must still
// return to 5.
TEST_F(PrintJob, AFailingDeviceIsReportedAndLeavesTheSerialAsItWas) {
  TCountingField* serial = Counter(5);
  TRecordingTarget unopened;
  unopened.FailToBegin = true;
  EXPECT_EQ(Run(Job("pages", 1), unopened), TPrintOutcome::Failed);
  EXPECT_EQ(LastError, "The recorder is full.");
  EXPECT_EQ(serial->Number, 5);

  TRecordingTarget full;
  // The recorder keeps a sheet before it reports the failure, so the failing second sheet is
  // counted too: two sheets of the three asked for. The document must then be aborted and not
  // ended.
  full.FailAtSheet = 2;
  EXPECT_EQ(Run(Job("pages", 3), full), TPrintOutcome::Failed);
  EXPECT_EQ(full.Sheets.size(), 2u);
  EXPECT_EQ(full.Log, (QStringList{"begin", "abort"}));
  EXPECT_EQ(serial->Number, 5);
  EXPECT_EQ(MarkedModified, 0);
}

// Both jobs run on the same label, and the number stored in the field is the link between them:
// the first prints 1 to 3 and leaves 4, where the second starts.
TEST_F(PrintJob, TwoJobsNeverPrintTheSameSerialTwice) {
  TCountingField* serial = Counter(1);
  TRecordingTarget first, second;
  ASSERT_EQ(Run(Job("labels", 3), first), TPrintOutcome::Printed);
  EXPECT_EQ(serial->Number, 4);
  ASSERT_EQ(Run(Job("labels", 2), second), TPrintOutcome::Printed);
  EXPECT_EQ(Counted(first.Sheets.at(0), *serial), "0:1 1:2 2:3");
  EXPECT_EQ(Counted(second.Sheets.at(0), *serial), "0:4 1:5");
}

// A text object has no number to carry on to the next job, so the callback that marks the document
// as modified must not run, unlike in the table above, where it runs once.
TEST_F(PrintJob, ALabelWithNothingThatCountsIsNotChangedByPrinting) {
  auto* text = new TTextObject(&Canvas());
  text->IsNew = false;
  Place(text);
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("pages", 1), target), TPrintOutcome::Printed);
  EXPECT_EQ(MarkedModified, 0);
}

TEST_F(PrintJob, TheOwnerIsDisabledWhileTheJobRunsAndEnabledAfterwards) {
  Counter();
  TRecordingTarget target;
  TRecordingProgress progress;
  // Starts as true and falls to false at a call that finds the owner disabled, then stays false.
  // Were no call to come, it would still be true and the check below would fail.
  bool enabledDuringJob = true;
  progress.BetweenLabels = [&](int) { enabledDuringJob = enabledDuringJob && JobOwner()->isEnabled(); };
  TPrintServices services;
  services.Progress = &progress;
  ASSERT_EQ(Run(Job("labels", 2), target, services), TPrintOutcome::Printed);
  EXPECT_FALSE(enabledDuringJob);
  EXPECT_TRUE(JobOwner()->isEnabled());

  TRecordingTarget failing;
  // The first sheet already fails, which takes the job out by its error path; the owner has to be
  // enabled again there as well.
  failing.FailAtSheet = 1;
  EXPECT_EQ(Run(Job("labels", 2), failing, services), TPrintOutcome::Failed);
  EXPECT_TRUE(JobOwner()->isEnabled());
}

TEST_F(PrintJob, ALabelClosedWhileEventsGoThroughEndsTheJobSafely) {
  Counter();
  TRecordingTarget target;
  TRecordingProgress progress;
  // The label is destroyed from inside the job's own call, during its second label. After that the
  // job may not touch the canvas or its fields: no third call comes, and of the two pages asked
  // for one sheet is put out.
  progress.BetweenLabels = [this](int labels) {
    if (labels == 2) CloseLabel();
  };
  TPrintServices services;
  services.Progress = &progress;
  const TPrintJob job = MakeJob();
  TPrintRenderer renderer(job, Job("pages", 2), false, services);
  renderer.Run(target);
  EXPECT_EQ(progress.Labels, 2);
  EXPECT_EQ(target.Sheets.size(), 1u);
}

// ---- input rounds

TEST_F(PrintJob, CommonFieldsAreAskedOnceInChildListOrderAndTakeTheirValues) {
  auto* batch = InputField<TCommonInputObject>("Batch");
  auto* lot = InputField<TUniqueInputObject>("Lot", 10, 40);
  auto* operatorField = InputField<TCommonInputObject>("Operator", 10, 70);
  auto* dateCode = InputField<TCommonInputObject>("Date code", 10, 100);
  batch->BringWindowToTop();  // stacking order does not matter, the child list does
  QStringList asked;
  TPrintServices services;
  // The buffer works both ways: it arrives with the field names and goes back with the values in
  // the same order. The single entry in the list shows that two labels asked once.
  services.Input.Common = [&asked](QWidget*, QStringList& buffer) {
    asked << buffer.join('|');
    buffer = QStringList{"B7", "Ann", "24W10"};
    return IDOK;
  };
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("labels", 2), target, services), TPrintOutcome::Printed);
  EXPECT_EQ(asked, QStringList{"Batch|Operator|Date code"});
  EXPECT_EQ(batch->Value, "B7");
  EXPECT_EQ(operatorField->Value, "Ann");
  EXPECT_EQ(dateCode->Value, "24W10");
  // Lot is second in the child list but is a unique field, so it is left out of the names, and the
  // second answer goes to Operator.
  EXPECT_EQ(lot->Value, "");
}

TEST_F(PrintJob, TheNamesListHoldsWhatTheOldBufferHeld) {
  for (int i = 0; i < 4; ++i) InputField<TCommonInputObject>(QString(10000, QChar('a' + i)), 10, 10 + 30 * i);
  qsizetype names = 0;
  TPrintServices services;
  services.Input.Common = [&names](QWidget*, QStringList& buffer) {
    // Read before the answer, while the buffer still holds the names offered to the user.
    names = buffer.size();
    return IDOK;
  };
  TRecordingTarget target;
  Run(Job("labels", 1), target, services);
  EXPECT_EQ(names, 3);  // a fourth name of 10,000 characters would not fit into 32,760 bytes
}

TEST_F(PrintJob, CancellingTheCommonFieldsPrintsNothingAtAll) {
  auto* field = InputField<TCommonInputObject>("Batch");
  // An earlier value, there to show that cancelling empties the field and does not leave the old
  // text standing.
  field->Value = "old";
  TCountingField* serial = Counter(3);
  TPrintServices services;
  services.Input.Common = [](QWidget*, QStringList&) { return IDCANCEL; };
  TRecordingTarget target;
  EXPECT_EQ(Run(Job("pages", 1), target, services), TPrintOutcome::NothingPrinted);
  EXPECT_TRUE(target.Log.isEmpty());  // no sheet is used
  EXPECT_EQ(field->Value, "");
  EXPECT_EQ(serial->Number, 3);
}

// The Cancel comes at the second label. That label is still drawn, with its serial 2 and an empty
// Lot, and the job then ends as printed: one sheet instead of two, no third question, and 3 as the
// next number.
TEST_F(PrintJob, CancellingAUniqueFieldDrawsThatLabelEmptyAndEndsTheJob) {
  TCountingField* serial = Counter(1);
  auto* lot = InputField<TUniqueInputObject>("Lot", 10, 60);
  QStringList asked;
  TPrintServices services;
  services.Input.Unique = [&asked](QWidget*, QStringList& buffer, int label, int page) {
    asked << QStringLiteral("%1/%2").arg(label).arg(page);
    if (asked.size() == 2) return IDCANCEL;
    buffer = QStringList{"L"};
    return IDOK;
  };
  TRecordingTarget target;
  EXPECT_EQ(Run(Job("pages", 2), target, services), TPrintOutcome::Printed);
  ASSERT_EQ(target.Sheets.size(), 1u);
  EXPECT_EQ(Counted(target.Sheets[0], *serial), "0:1 1:2");
  EXPECT_EQ(lot->Value, "");
  EXPECT_EQ(asked, (QStringList{"1/1", "2/1"}));
  EXPECT_EQ(serial->Number, 3);
}

// Skip 23 leaves a single position on the first page. Label 1 takes it, its copy goes to page 2,
// and label 2 follows there twice. The label number therefore repeats for a copy, while the page
// is the one the copy lands on.
TEST_F(PrintJob, TheUniqueDialogCountsLabelsNotCopies) {
  InputField<TUniqueInputObject>("Lot");
  QStringList asked;
  TPrintServices services;
  services.Input.Unique = [&asked](QWidget*, QStringList&, int label, int page) {
    asked << QStringLiteral("%1/%2").arg(label).arg(page);
    return IDOK;
  };
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("labels", 2, 23, 2), target, services), TPrintOutcome::Printed);
  EXPECT_EQ(asked, (QStringList{"1/1", "1/2", "2/2", "2/2"}));
}

// ---- import data

struct TDataCase {
  const char* Name;
  // Chooses the format of the file written and the import settings that go with it.
  bool Dbase;
  TPrintRequest Options;
  int RecordCount;
  QStringList Sheets;   // the serial's positions and numbers
  QStringList Records;  // the record each position printed: "5:6" is record 6 at position 5
};

// In the "data" rows the count of 1 limits neither labels nor sheets: 25 records give 25 labels on
// two sheets. With 3 copies, 9 records make 27 labels, so records 1 to 8 fill the first sheet and
// record 9 takes positions 0 to 2 of the next. When the count decides instead, the serial runs on
// after the last record: 30 labels from 10 records print numbers up to 30, and the second sheet
// shows no record.
const TDataCase DataCases[] = {
    {"until data ends with 10 records", false, Job("data", 1), 10, {Sequence(0, 9, 1)}, {Sequence(0, 9, 1)}},
    {"until data ends with 24 records fills one sheet and ejects no other",
     false,
     Job("data", 1),
     24,
     {Sequence(0, 23, 1)},
     {Sequence(0, 23, 1)}},
    {"until data ends with 25 records puts one label on a second sheet",
     false,
     Job("data", 1),
     25,
     {Sequence(0, 23, 1), Sequence(0, 0, 25)},
     {Sequence(0, 23, 1), Sequence(0, 0, 25)}},
    {"until data ends with 48 records fills two sheets",
     false,
     Job("data", 1),
     48,
     {Sequence(0, 23, 1), Sequence(0, 23, 25)},
     {Sequence(0, 23, 1), Sequence(0, 23, 25)}},
    {"until data ends with copies takes the sheets they fill",
     false,
     Job("data", 1, 0, 3),
     9,
     {Sequence(0, 23, 1, 3), Sequence(0, 2, 9, 3)},
     {Sequence(0, 23, 1, 3), Sequence(0, 2, 9, 3)}},
    {"labels 30 with 10 records print on with empty fields",
     false,
     Job("labels", 30),
     10,
     {Sequence(0, 23, 1), Sequence(0, 5, 25)},
     {Sequence(0, 9, 1), ""}},
    {"the copies of a label share its record",
     false,
     Job("labels", 3, 0, 2),
     10,
     {Sequence(0, 5, 1, 2)},
     {Sequence(0, 5, 1, 2)}},
    {"pages 2 with skip 20 and 10 records",
     false,
     Job("pages", 2, 20),
     10,
     {Sequence(20, 23, 1), Sequence(0, 23, 5)},
     {Sequence(20, 23, 1), Sequence(0, 5, 5)}},
    {"a dBASE table until its data ends", true, Job("data", 1), 10, {Sequence(0, 9, 1)}, {Sequence(0, 9, 1)}},
};

// Records "R1,Leeds", "R2,Leeds", ... as a delimited file or as a dBASE table.
QByteArray DataFile(int records, bool dbase) {
  QByteArray text;
  std::vector<TDbfRecord> rows;
  for (int i = 1; i <= records; ++i) {
    text += "R" + QByteArray::number(i) + ",Leeds\n";
    rows.push_back(TDbfRecord{{"R" + QByteArray::number(i), "Leeds"}});
  }
  // Both forms are built from the same loop, so a row expects the same records whichever format it
  // reads.
  return dbase ? DbfBytes({{"NAME", 'C', 10}, {"TOWN", 'C', 12}}, rows) : text;
}

class DataTable : public TPrintFixture, public ::testing::WithParamInterface<TDataCase> {
protected:
  // Holds the data file for as long as the test runs, apart from the files of other tests.
  TTempFolder Dir;
};

TEST_P(DataTable, OneRecordPerLabel) {
  const TDataCase& c = GetParam();
  TCountingField* serial = Counter();
  // Placed lower on the label than the counting field. Positions are worked out from each field's
  // own area, so the two can be read from the same sheet separately.
  TImportObject* name = ImportField(1);
  Dir.WriteAll("data", DataFile(c.RecordCount, c.Dbase));
  // Exactly one of the two format flags is set, and it has to match the bytes just written.
  Canvas().Import.Ascii = !c.Dbase;
  Canvas().Import.Dbase = c.Dbase;
  Canvas().Import.FileName = Dir.Path("data");
  const std::unique_ptr<TDataFile> data = OpenDataFile(Canvas().Import, QString());
  ASSERT_TRUE(data);
  TPrintServices services;
  // A plain pointer: the file stays owned by data above, which must outlive the run.
  services.Data = data.get();
  TRecordingTarget target;
  ASSERT_EQ(Run(c.Options, target, services, true), TPrintOutcome::Printed);
  // Takes the number out of the first column, so "R6" drawn at position 5 reads as "5:6". A field
  // left empty after the last record does not match and adds nothing, which gives the empty string
  // expected for a sheet without records.
  static const QRegularExpression record("^R(\\d+)$");
  QStringList sheets, records;
  for (const auto& sheet : target.Sheets) {
    sheets << Counted(sheet, *serial);
    records << Shown(sheet, *name, record);
  }
  EXPECT_EQ(sheets, c.Sheets);
  EXPECT_EQ(records, c.Records);
}

INSTANTIATE_TEST_SUITE_P(Print, DataTable, ::testing::ValuesIn(DataCases),
                         [](const ::testing::TestParamInfo<TDataCase>& info) {
                           // Named by index for the same reason as the job cases: the row names
                           // contain spaces.
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
