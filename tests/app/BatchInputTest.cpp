// The input fields of a command-line print: common ones from --set, unique ones from the rows of
// a values file, checked against the label before anything prints, on a real label window.
#include "app/BatchInput.h"
#include "app/BatchProgress.h"
#include "objects/CommonInputObject.h"
#include "objects/UniqueInputObject.h"

#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/TempFolder.h"

namespace {

// The label under test carries a serial counter, one common input field and one unique one. Tests
// either ask Checked for the complaint about a set of values, or run a job on a recording target
// and compare the drawn texts.
class BatchInput : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    Serial = Counter(1);
    Batch = InputField<TCommonInputObject>("Batch", 10, 50);
    Weight = InputField<TUniqueInputObject>("Weight", 10, 90);
  }
  // What Check says of these values; empty when they fit the label.
  QString Checked(const std::vector<std::pair<QString, QString>>& common, const QByteArray& values) {
    TBatchInput input;
    QString error;
    // A null array stands for no values file at all, an empty one for a file with nothing in it;
    // the cases below use both.
    if (!values.isNull()) Dir.WriteAll("values.csv", values);
    // A complaint from Load ends the check, so Check sees only values that could be loaded.
    if (!input.Load(common, values.isNull() ? QString() : Dir.Path("values.csv"), error)) return error;
    return input.Check(Canvas());
  }
  // The texts each printed position shows of the two input fields: "Batch/Weight".
  QStringList Printed(const TRecordingTarget& target) const {
    QStringList shown;
    for (const auto& sheet : target.Sheets) {
      // Starts anew on each sheet, so an unpaired text is not carried over to the next one.
      QString batch;
      for (const TDCCall& call : sheet) {
        // A text of exactly eight digits is passed over, which keeps a serial such as 00000001 out
        // of the pairs.
        static const QRegularExpression number("^\\d{8}$");
        if (call.Op != "DrawText" || number.match(call.Text).hasMatch()) continue;
        // A null batch means that no text is waiting for its partner. The first text is held and
        // the second completes the pair: "B7" and then "1 kg" give "B7/1 kg". This relies on the
        // batch being drawn before the weight.
        if (batch.isNull()) {
          batch = call.Text;
          continue;
        }
        shown << batch + "/" + call.Text;
        batch = QString();
      }
    }
    return shown;
  }

  void TearDown() override {
    // The progress objects that write to this file are local to the test bodies and are gone by
    // now.
    std::fclose(Quiet);
    TPrintFixture::TearDown();
  }

  std::FILE* Quiet = std::fopen("/dev/null", "w");  // where the progress goes
  TTempFolder Dir;
  TCountingField* Serial = nullptr;
  TCommonInputObject* Batch = nullptr;
  TUniqueInputObject* Weight = nullptr;
};

TEST_F(BatchInput, WhatIsGivenMustMatchTheLabelsInputFields) {
  const struct {
    std::vector<std::pair<QString, QString>> common;
    QByteArray values;
    // Part of the expected message, since some messages also carry the path of the temporary
    // folder; empty when the values must be accepted.
    const char* says;
  } cases[] = {
      {{}, "Weight\n1 kg\n", "the common input field Batch has no value: give it with --set Batch=VALUE"},
      {{{"Batch", "7"}, {"Colour", "red"}},
       "Weight\n1 kg\n",
       "--set Colour: the label has no common input field Colour"},
      {{{"Batch", "7"}},
       QByteArray(),
       "the label has unique input fields (Weight): give their values with --values FILE"},
      {{{"Batch", "7"}}, "Size\n3\n", "has no column for the unique input field Weight"},
      {{{"Batch", "7"}}, "Weight,Extra\n1,2\n", "names Extra, which is no unique input field of the label"},
      {{{"Batch", "7"}}, "", "has no header row naming the unique input fields"},
      {{{"Batch", "7"}}, "Weight\n1 kg\n", ""},
  };
  for (const auto& c : cases) {
    const QString said = Checked(c.common, c.values);
    // Every string contains the empty one, so the check below would pass for any message in the
    // last case. Comparing emptiness first makes that case demand no message.
    EXPECT_EQ(said.isEmpty(), QString(c.says).isEmpty()) << said.toStdString();
    EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
  }
}

TEST_F(BatchInput, ARowWithMoreValuesThanColumnsIsRefusedInsteadOfCutShort) {
  // The comma is not quoted, so the last line splits into "2" and "0 kg" under a single column. It
  // is row 3 because the header counts as row 1.
  Dir.WriteAll("values.csv", "Weight\n1 kg\n2,0 kg\n");
  TBatchInput input;
  QString error;
  EXPECT_FALSE(input.Load({}, Dir.Path("values.csv"), error));
  EXPECT_TRUE(
      error.startsWith(QString("row 3 of the values file %1 has 2 values for 1 columns").arg(Dir.Path("values.csv"))))
      << error.toStdString();
}

TEST_F(BatchInput, EachLabelTakesItsRowAndItsCopiesShareIt) {
  // The quotes keep the comma inside one value, so this file has three rows of one column.
  Dir.WriteAll("values.csv", "Weight\n1 kg\n\"2,5 kg\"\n3 kg\n");
  TBatchInput input;
  QString error;
  ASSERT_TRUE(input.Load({{"Batch", "B7"}}, Dir.Path("values.csv"), error)) << error.toStdString();
  ASSERT_EQ(input.Check(Canvas()), QString());
  TBatchProgress progress(1, false, Quiet);
  TPrintServices services;
  services.Input = input.Dialogs(progress);
  // Only a pointer is kept, so progress has to outlive the run.
  services.Progress = &progress;
  TRecordingTarget target;
  // Three labels with two copies of each give six printed positions.
  ASSERT_EQ(Run(Job("labels", 3, 0, 2), target, services), TPrintOutcome::Printed);
  EXPECT_EQ(Printed(target), QStringList({"B7/1 kg", "B7/1 kg", "B7/2,5 kg", "B7/2,5 kg", "B7/3 kg", "B7/3 kg"}));
  // Copies share a serial number as they share a row, so three labels take the counter from 1 to
  // 4, not to 7.
  EXPECT_EQ(Serial->Number, 4);
}

TEST_F(BatchInput, RowsThatRunOutStopTheJobAndLeaveTheSerialAsItWas) {
  Dir.WriteAll("values.csv", "Weight\n1 kg\n2 kg\n");
  TBatchInput input;
  QString error;
  ASSERT_TRUE(input.Load({{"Batch", "B7"}}, Dir.Path("values.csv"), error));
  TBatchProgress progress(1, false, Quiet);
  TPrintServices services;
  services.Input = input.Dialogs(progress);
  services.Progress = &progress;
  TRecordingTarget target;
  // Five labels are asked for but the file has two rows, so the third label finds no values and
  // the job stops.
  EXPECT_EQ(Run(Job("labels", 5), target, services), TPrintOutcome::Aborted);
  EXPECT_EQ(input.RunOut(),
            QString("the values file %1 has 2 rows of values, but label 3 needs one").arg(Dir.Path("values.csv")));
  // The two labels that did have rows must not use up serial numbers or leave the label marked as
  // modified.
  EXPECT_EQ(Serial->Number, 1);
  EXPECT_EQ(MarkedModified, 0);
}

}  // namespace
