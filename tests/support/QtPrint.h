/*
 * Lets gtest show Qt values as readable text when a check fails. The functions stand in the global
 * namespace beside Qt's own types, so argument-dependent lookup finds them from inside gtest's
 * templates.
 */
#pragma once
// Readable test failures for Qt values, and QString in failure messages (<< text).

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// The quotes make empty strings and outer blanks visible.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << b.toHex(' ').toStdString(); }
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline std::ostream& operator<<(std::ostream& os, const QPoint& p) {
  return os << '(' << p.x() << ", " << p.y() << ')';
}
inline std::ostream& operator<<(std::ostream& os, const QSize& s) { return os << s.width() << " x " << s.height(); }
// Built from the two above: QRect(1, 2, 3, 4) prints as (1, 2) 3 x 4.
inline std::ostream& operator<<(std::ostream& os, const QRect& r) { return os << r.topLeft() << ' ' << r.size(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s; }
inline void PrintTo(const QRect& r, std::ostream* os) { *os << r; }
