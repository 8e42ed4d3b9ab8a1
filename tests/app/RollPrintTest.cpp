// Label printer stocks printed by the real program: a page per label of the stock's size, turned
// where the printer feeds the label sideways, tape cut to its content, and every count, copy,
// skip and merge as on sheets.
#include "RollFixture.h"

namespace {

class RollPrint : public TRollFixture {};

TEST_F(RollPrint, EachLabelIsAPageOfTheStocksSizeWithCountsCopiesAndSkipsAsOnSheets) {
  struct TCase {
    const char* Stock;
    QStringList Options;
    int Pages;
    QSizeF PageMm;
  } cases[] = {
      {"Shipping 4 x 6 in", {"--until-data-ends"}, 5, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--until-data-ends", "--copies", "2"}, 10, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--labels", "3", "--page-copies", "2"}, 6, {101.6, 152.4}},
      {"Shipping 4 x 6 in", {"--pages", "4"}, 4, {101.6, 152.4}},
      // Skipped positions are labels left blank at the start of the roll.
      {"Shipping 4 x 6 in", {"--labels", "2", "--skip", "3"}, 5, {101.6, 152.4}},
      // Fed sideways: the page the printer gets is the label turned.
      {"Address 89 x 28 mm", {"--until-data-ends"}, 5, {28, 89}},
      {"Tape 62 mm fixed", {"--until-data-ends"}, 5, {62, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Stock) + " " + c.Options.join(' ').toStdString());
    WriteLabel(c.Stock);
    ASSERT_EQ(Print(c.Options + QStringList{"--output", Dir.Path("out.pdf")}), 0) << Err.toStdString();
    const std::vector<QSizeF> sizes = PageSizes("out.pdf");
    ASSERT_EQ(int(sizes.size()), c.Pages);
    for (QSizeF size : sizes) ExpectSize(size, c.PageMm);
  }
}

TEST_F(RollPrint, TheShippedShippingRollPrintsAFourBySixInchPagePerLabel) {
  UseShippedStocks();
  WriteLabel("Roll Shipping 4 x 6 in");
  ASSERT_EQ(Print({"--until-data-ends", "--output", Dir.Path("out.pdf")}), 0) << Err.toStdString();
  const std::vector<QSizeF> sizes = PageSizes("out.pdf");
  ASSERT_EQ(sizes.size(), 5u);
  for (QSizeF size : sizes) ExpectSize(size, {101.6, 152.4});
}

TEST_F(RollPrint, MergedRecordsLandOnTheirOwnPagesInOrder) {
  WriteLabel("Shipping 4 x 6 in");
  ASSERT_EQ(Print({"--until-data-ends", "--skip", "1", "--output", Dir.Path("out.pdf")}), 0) << Err.toStdString();
  ASSERT_EQ(PdfPageCount(Dir.Path("out.pdf")), 6);
  EXPECT_TRUE(PdfPageText(Dir.Path("out.pdf"), 1).trimmed().isEmpty());
  const char* first[] = {"Ann", "Dee", "Ed", "Gus", "Jo"};
  for (int page = 2; page <= 6; ++page) EXPECT_TRUE(PdfPageText(Dir.Path("out.pdf"), page).contains(first[page - 2]));
}

TEST_F(RollPrint, TapeFollowingItsContentIsCutAMarginAfterWhatEachLabelPrints) {
  for (const auto& [stock, across] : {std::pair{"Tape 62 mm", false}, std::pair{"Tape 12 mm", true}}) {
    SCOPED_TRACE(stock);
    WriteLabel(stock, across);
    ASSERT_EQ(Print({"--labels", "3", "--output", Dir.Path("tape.pdf")}), 0) << Err.toStdString();
    const std::vector<QSizeF> sizes = PageSizes("tape.pdf");
    ASSERT_EQ(sizes.size(), 3u);
    // Records of three, one and two fields: the lengths follow, the width is the tape's.
    EXPECT_GT(sizes[0].height(), sizes[2].height() + 20);
    EXPECT_GT(sizes[2].height(), sizes[1].height() + 20);
    for (QSizeF size : sizes) EXPECT_NEAR(size.width(), across ? 12 : 62, 0.2);
    EXPECT_LT(sizes[0].height(), 200);
  }
}

}  // namespace
