#pragma once
// Windows-1252 as the label files hold text. Bijective over all 256 byte values: the five
// undefined positions map to U+0081, U+008D, U+008F, U+0090 and U+009D, so bytes survive a round trip.

#include <QByteArray>
#include <QString>

QString FromCp1252(const QByteArray& bytes);
// A character that Windows-1252 cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);
