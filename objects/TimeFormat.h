#pragma once
// A time of day written in a time field's style.

#include "dialogs/TimeDialog.h"

#include <QString>
#include <QTime>

// Hours, minutes and perhaps seconds between the chosen separator. The 12-hour clock only takes
// 12 off the hours after noon (0 stays 0, 12 stays 12); the hours have a leading space, or a
// leading zero when chosen; the legend " AM" or " PM" follows when chosen, on either clock.
QString FormatTime(const TTimeStyle& style, const QTime& time);
