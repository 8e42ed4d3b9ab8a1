/*
 * Answers the local time from one shared override while that is valid, else from the machine; the
 * scoped class saves the earlier override and restores it, so scopes can nest.
 */
#include "platform/desktop/Clock.h"

namespace {

QDateTime& Fixed() {
  static QDateTime fixed;
  return fixed;
}

}  // namespace

QDateTime LocalNow() { return Fixed().isValid() ? Fixed() : QDateTime::currentDateTime(); }

void SetClock(const QDateTime& moment) { Fixed() = moment; }

TFixedClock::TFixedClock(const QDateTime& moment) : Previous(Fixed()) { SetClock(moment); }

TFixedClock::~TFixedClock() { SetClock(Previous); }
