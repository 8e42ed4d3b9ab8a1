#pragma once
// A picture object whose file is not there (a network folder not yet mounted, a renamed file)
// keeps its place on the label: the screen shows a marked placeholder, a red-dashed frame with
// a cross and the file's name, until the file is back; paper shows nothing of it.

#include "platform/draw/GdiObjects.h"

#include <QElapsedTimer>
#include <QString>

class TDC;

void PaintMissingPicture(TDC& dc, const TRect& area, const QString& fileName);

// When to look for the file again: at once the first time, then at most every few seconds,
// since each look may wait on a slow network folder.
class TPictureRetry {
public:
  bool Due();
  void Reset() { Timer.invalidate(); }

  static constexpr int IntervalMs = 1000;

private:
  QElapsedTimer Timer;
};
