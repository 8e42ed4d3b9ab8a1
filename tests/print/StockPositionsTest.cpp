// Every position of every stock in the installed template database, as printed, against the
// template's own position of that label.
#include "print/SheetLayout.h"
#include "stock/StockCatalogue.h"
#include "stock/StockConversion.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double PointMm = 25.4 / 72;
// Each edge is rounded once to a tenth of a millimetre: no error may add up beyond that.
constexpr double Tolerance = 0.05 + 1e-6;

struct TWorst {
  double Error = 0;
  QString Where;
  void Take(double error, const QString& where) {
    if (error > Error) Error = error, Where = where;
  }
};

void CheckPositions(const TStockEntry& entry, int layoutIndex, const TLabelType& type, TWorst& worst) {
  const TSheetLayout layout(type);
  const std::vector<QRectF> positions = entry.Positions(layoutIndex);
  ASSERT_EQ(int(positions.size()), std::min(layout.Positions(), TStockEntry::MaxPositions)) << type.Name.toStdString();
  // A label a hair wider than its pitch is held at the pitch: only its corner is the template's.
  const bool trimmed = type.Notes.contains("overlap slightly");
  for (int i = 0; i < int(positions.size()); ++i) {
    const QRectF want(positions[i].topLeft() * PointMm, positions[i].size() * PointMm);
    const TLabelOrigin got = layout.Origin(i);
    const QString where = QString("%1, position %2").arg(type.Name).arg(i);
    worst.Take(std::abs(got.Left / 10.0 - want.left()), where + " left");
    worst.Take(std::abs(got.Top / 10.0 - want.top()), where + " top");
    if (trimmed) continue;
    worst.Take(std::abs(got.Right / 10.0 - want.right()), where + " right");
    worst.Take(std::abs(got.Bottom / 10.0 - want.bottom()), where + " bottom");
  }
}

TEST(StockPositions, EveryCatalogueStockWithinAHalfTenthOfItsTemplate) {
  TStockCatalogue catalogue(QStringList{DefaultStockFolders().first()});
  catalogue.Refresh();
  ASSERT_GE(catalogue.Choices().size(), 1700u) << "is glabels-data installed? scripts/install-deps installs it";
  TWorst worst;
  int checked = 0;
  for (const TStockChoice& choice : catalogue.Choices()) {
    if (!choice.Problem.isEmpty()) continue;
    const TStockConversion conversion = ConvertStock(catalogue.EntryOf(choice), choice.Layout);
    ASSERT_NE(conversion.Type, nullptr) << choice.Name.toStdString();
    CheckPositions(catalogue.EntryOf(choice), choice.Layout, *conversion.Type, worst);
    ++checked;
  }
  EXPECT_GE(checked, 1700);
  EXPECT_LE(worst.Error, Tolerance) << worst.Where.toStdString();
}

TEST(StockPositions, InchPitchDoesNotAddUpAlongARow) {
  // 3 x 10 labels of 2.625 x 1 in, 0.1875 in from the left, 0.125 in apart, 0.5 in from the top:
  // a pitch of 69.85 mm, which whole tenths would make 69.9 (the width 66.7 and the gap 3.2).
  const TLabelType letter("Letter 30", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, QString(), false);
  const TSheetLayout layout(letter);
  const TLabelOrigin third = layout.Origin(2);
  EXPECT_EQ(third.Left, 1445);                // 5.6875 in is 144.4625 mm
  EXPECT_EQ(third.Right, 2111);               // 8.3125 in is 211.1375 mm
  EXPECT_EQ(layout.Origin(29).Bottom, 2667);  // 10.5 in
  EXPECT_NEAR(layout.ExactCorner(2).x(), 144.4625, 1e-9);
  EXPECT_NEAR(layout.Extent().width(), 211.1375, 1e-9);
  EXPECT_NEAR(layout.Extent().height(), 266.7, 1e-9);
}

}  // namespace
