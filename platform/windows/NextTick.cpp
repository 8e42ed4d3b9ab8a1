/*
 * Steps along an axis, feeding each rounded position into the next step and choosing mark lengths
 * from the step count. TTickRun holds the position and count between calls.
 */
#include "platform/windows/NextTick.h"

#include "stream/Real48.h"

#include <cmath>

namespace {

int MetricMark(int count) { return count % 5 == 0 ? 10 : 6; }

int InchMark(int count) {
  switch (count % 16) {
    case 0: return 14;
    case 8: return 10;
    case 4:
    case 12: return 8;
    default: return 6;
  }
}

}  // namespace

void NextTick(double& pos, int& count, int& pixel, int& markLength, bool metric, double step, int pixelsPerInch) {
  pos = AsReal48(pos + step);
  ++count;
  const double inches = metric ? pos * pixelsPerInch / 25.4 : pos * pixelsPerInch;
  pixel = int(std::nearbyint(inches));
  markLength = metric ? MetricMark(count) : InchMark(count);
}

TTick TTickRun::Next() {
  TTick tick;
  NextTick(Pos, Count, tick.Pixel, tick.MarkLength, Metric, Step, PixelsPerInch);
  return tick;
}

// False for steps that are negative, not finite or under a pixel: at 96 pixels per inch, 0.1 mm is
// about 0.38 pixel.
bool TTickRun::Advances() const {
  const double pixels = Metric ? Step * PixelsPerInch / 25.4 : Step * PixelsPerInch;
  return std::isfinite(pixels) && pixels >= 1;
}
