/*
 * Compares the rectangles for up to five windows in one 600 by 400 area with lists written out in
 * full, order included, so no window is needed.
 */
#include "app/MdiTiling.h"

#include <gtest/gtest.h>

namespace {

std::vector<QRect> Tiles(int n, bool sideBySide) { return TileRects(n, QRect(0, 0, 600, 400), sideBySide); }

}  // namespace

TEST(MdiTiling, TilesFillTheAreaColumnByColumn) {
  const struct {
    int N;
    bool SideBySide;
    std::vector<QRect> Expected;
  } cases[] = {
      {1, true, {{0, 0, 600, 400}}},
      {2, true, {{0, 0, 300, 400}, {300, 0, 300, 400}}},
      {2, false, {{0, 0, 600, 200}, {0, 200, 600, 200}}},
      {3, true, {{0, 0, 200, 400}, {200, 0, 200, 400}, {400, 0, 200, 400}}},
      {3, false, {{0, 0, 600, 133}, {0, 133, 600, 133}, {0, 266, 600, 133}}},
      // Two rows of two columns; the last column takes the fifth window.
      {5, true, {{0, 0, 300, 200}, {0, 200, 300, 200}, {300, 0, 300, 133}, {300, 133, 300, 133}, {300, 266, 300, 133}}},
      {0, true, {}},
  };
  // Heights are rounded down: three windows on top of each other get 400 / 3 = 133 each and end at
  // 399.
  for (const auto& c : cases)
    EXPECT_EQ(Tiles(c.N, c.SideBySide), c.Expected) << c.N << (c.SideBySide ? " side by side" : " on top");
}
