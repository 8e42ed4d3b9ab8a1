// The sheet layout of a stock: the corners of its positions, in 32 bits for tall sheets, and
// what a user is told when the positions run past the page; the options record as bytes.
#include "print/PrintOptions.h"
#include "print/PrintRequest.h"
#include "print/SheetLayout.h"
#include "stock/LabelType.h"

#include <QByteArray>
#include <cstdio>
#include <gtest/gtest.h>

#include "support/QtPrint.h"

namespace {

const TLabelType Sheet24("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true);

TEST(SheetLayout, WorkedExampleWithAPrintingOffset) {
  const TSheetLayout layout(Sheet24);
  EXPECT_EQ(layout.Positions(), 24);
  const TLabelOrigin first = layout.Origin(0, 64, 42);
  EXPECT_EQ(first.Top, 87);
  EXPECT_EQ(first.Left, 8);
  const TLabelOrigin fourth = layout.Origin(4, 64, 42);
  EXPECT_EQ(fourth.Row, 1);
  EXPECT_EQ(fourth.Column, 1);
  EXPECT_EQ(fourth.Top, 426);
  EXPECT_EQ(fourth.Left, 668);
  const TLabelOrigin last = layout.Origin(23);
  EXPECT_EQ(last.Row, 7);
  EXPECT_EQ(last.Column, 2);
  EXPECT_EQ(last.Top, 129 + 7 * 339);
  EXPECT_EQ(last.Left, 72 + 2 * (635 + 25));
}

TEST(SheetLayout, OffsetsRoundHalfToEven) {
  const TSheetLayout layout(Sheet24);
  EXPECT_EQ(layout.Origin(0, 2.5, 4.5).Left, 72 - 2);
  EXPECT_EQ(layout.Origin(0, 2.5, 4.5).Top, 124);  // 124.5: the edge is rounded once, offset and all
  EXPECT_EQ(layout.Origin(0, 3.5, 5.5).Left, 72 - 4);
}

TEST(SheetLayout, ATallSheetDoesNotWrapAround) {
  // A roll of 99 labels of 33.9 mm: the last one starts 3.3 m down, past 16 bits of tenths.
  const TLabelType roll("Roll", 1, 99, 50, 33.9, 12.9, 7.2, 0, 1, QString(), true);
  const TLabelOrigin last = TSheetLayout(roll).Origin(98);
  EXPECT_EQ(last.Top, 98 * 339 + 129 + 98 * 10);
  EXPECT_GT(last.Top, 32767);
  EXPECT_EQ(last.Left, 72);
}

TEST(SheetLayout, TellsWhichColumnsAndRowsRunPastThePage) {
  const QSizeF a4(210, 297);
  EXPECT_EQ(TSheetLayout(Sheet24).OverrunText(a4, "A4"), "");
  const TLabelType wide("Wide", 3, 8, 70, 33.9, 12.9, 7.2, 2.5, 0, QString(), true);  // 7.2 + 3 x 70 + 2 x 2.5
  EXPECT_EQ(TSheetLayout(wide).OverrunText(a4, "A4"),
            "This label stock does not fit the printer's page (A4, 210 x 297 mm): column 3 runs 12.2 mm past its right "
            "edge. Labels there will be cut off; you can still print.");
  // Inches: US Letter stock on A4 (8.5 inches wide is 215.9 mm).
  const TLabelType letter("Letter 30", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, QString(), false);
  EXPECT_EQ(TSheetLayout(letter).FirstColumnPast(a4), 2);
  EXPECT_EQ(TSheetLayout(letter).FirstRowPast(QSizeF(215.9, 250)), 9);
}

TEST(PrintOptions, TheRecordAsBytes) {
  TPrintOptions options;
  const QByteArray bytes(reinterpret_cast<const char*>(&options), sizeof options);
  EXPECT_EQ(bytes, QByteArray("1\0\0\0\0\0\0\0"
                              "\0\0\1\0\0\0"
                              "0\0\0\0\0\0\0\0"
                              "1\0\0\0"
                              "1\0\0\0"
                              "\0\0",
                              32));
}

TEST(PrintOptions, CountsAsNumbers) {
  TPrintOptions options;
  EXPECT_EQ(OptionNumber(options.GenerateCount), 1);
  for (auto [text, value] : {std::pair{"+5", 5}, {"999", 999}, {"", 0}, {"x", 0}, {" 7", 7}}) {
    std::snprintf(options.SkipCount, sizeof options.SkipCount, "%s", text);
    EXPECT_EQ(OptionNumber(options.SkipCount), value) << text;
  }
  SetOptionNumber(options.CopiesPerPage, 12345);  // cut to three digits and the zero
  EXPECT_EQ(QByteArray(options.CopiesPerPage, 4), QByteArray("123\0", 4));
}

// The dialog's record becomes the job's numbers once, at OK; the mode is the first button set.
TEST(PrintOptions, TheRecordAsARequest) {
  using TCounting = TPrintRequest::TCounting;
  TPrintOptions options;
  TPrintRequest request = TPrintRequest::FromOptions(options);
  EXPECT_EQ(request.Counting, TCounting::Pages);
  EXPECT_EQ(request.Count, 1);
  EXPECT_EQ(request.Skip, 0);
  EXPECT_EQ(request.CopiesPerLabel, 1);
  EXPECT_FALSE(request.GuideMarks);
  SetOptionNumber(options.GenerateCount, 240);
  SetOptionNumber(options.SkipCount, 5);
  SetOptionNumber(options.CopiesPerLabel, 3);
  SetOptionNumber(options.CopiesPerPage, 2);
  options.LabelsMode = 1;
  options.PagesMode = 0;
  options.GuideMarks = 1;
  request = TPrintRequest::FromOptions(options);
  EXPECT_EQ(request.Counting, TCounting::Labels);
  EXPECT_EQ(request.Count, 240);
  EXPECT_EQ(request.Skip, 5);
  EXPECT_EQ(request.CopiesPerLabel, 3);
  EXPECT_EQ(request.CopiesPerPage, 2);
  EXPECT_TRUE(request.GuideMarks);
  options.LabelsMode = 0;
  options.UntilDataEnds = 1;
  EXPECT_TRUE(TPrintRequest::FromOptions(options).UntilDataEnds());
}

}  // namespace
