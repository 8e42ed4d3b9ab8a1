#pragma once
// The one clock the program reads: the machine's local date and time, unless a test has fixed it.

#include <QDateTime>

QDateTime LocalNow();
// LocalNow answers moment from now on; an invalid QDateTime gives the machine's clock back.
void SetClock(const QDateTime& moment);

// The clock fixed at moment for one scope, as it was before afterwards.
class TFixedClock {
public:
  explicit TFixedClock(const QDateTime& moment);
  ~TFixedClock();
  TFixedClock(const TFixedClock&) = delete;
  TFixedClock& operator=(const TFixedClock&) = delete;

private:
  QDateTime Previous;
};
