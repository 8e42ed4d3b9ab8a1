#pragma once
// A date written in a date field's style.

#include "dialogs/DateDialog.h"

#include <QDate>
#include <QString>

// The parts in the chosen order ("Day Month Year" and so on; each chosen order in turn), day and
// month with two digits, the month as a word when chosen, the year with four or two digits. The
// separators stand between the places of the parts even where a part is left out.
QString FormatDate(const TDateStyle& style, const QDate& date);
