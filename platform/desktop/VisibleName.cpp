/*
 * Rewrites a name one code point at a time, spelling out the hidden ones in hexadecimal.
 */
#include "platform/desktop/VisibleName.h"

#include <QList>

namespace {

bool IsHidden(uint c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:  // direction marks and overrides, zero-width characters
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
  }
}

}  // namespace

QString VisibleName(const QString& name) {
  QString shown;
  shown.reserve(name.size());
  // Whole code points, not UTF-16 units, so a surrogate pair is judged as one character. A tab, 9,
  // is padded to 0009.
  for (const uint c : name.toUcs4()) {
    if (IsHidden(c))
      shown += "<U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, '0') + '>';
    else
      shown += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
  }
  return shown;
}
