#pragma once
// The step rule of the grid, the rulers and snapping: the next position along an axis, one step
// further, as a pixel and a ruler mark length. pos and step are millimetres when metric, else
// inches; pos is kept to the precision of the 6-byte real after every step, as the label files
// keep measurements.

struct TTick {
  int Pixel = 0;
  int MarkLength = 0;
};

// Pos += Step; Count += 1; then the pixel (rounded to nearest, halves to even) and mark length.
void NextTick(double& pos, int& count, int& pixel, int& markLength, bool metric, double step, int pixelsPerInch);

// One run of the rule from a start position: each Next() is one step further.
class TTickRun {
public:
  TTickRun(bool metric, double step, int pixelsPerInch, double start = 0)
      : Metric(metric), Step(step), PixelsPerInch(pixelsPerInch), Pos(start) {}
  TTick Next();
  // The step is at least a pixel, so a run to any edge ends.
  bool Advances() const;

private:
  bool Metric;
  double Step;
  int PixelsPerInch;
  double Pos;
  int Count = 0;
};
