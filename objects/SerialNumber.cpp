/*
 * Keeps a serial number as text inside a TSerialFormat and counts it on. AdvanceSerial parses the
 * text, adds the step, checks the range and writes the result back in the format's width.
 */
#include "objects/SerialNumber.h"

#include "platform/windows/Validator.h"
#include "stream/Cp1252.h"

#include <cstring>

QString SerialDigitsText(const TSerialFormat& format) { return FieldText(format.Digits); }
QString SerialNumberText(const TSerialFormat& format) { return FieldText(format.Number); }

// "  +0042" gives 42; empty text, a minus sign, any other non-digit or more than ten characters
// gives 0.
int64_t SerialValue(const TSerialFormat& format) {
  QString text = SerialNumberText(format);
  int start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  if (start < text.size() && text[start] == '+') ++start;
  text = text.mid(start);
  if (text.isEmpty() || text.size() > 10) return 0;
  for (const QChar c : text)
    if (c < '0' || c > '9') return 0;
  return text.toLongLong();
}

int SerialWidth(const TSerialFormat& format) {
  int32_t width = 0;
  if (!TextToLong(SerialDigitsText(format), width) || width < 0) return 0;
  return width > 10 ? 10 : int(width);
}

// For 42 at width 5, LeadingZeros 1 gives "00042" and 0 gives "42"; a longer number is not cut to
// the width.
void WriteSerialNumber(TSerialFormat& format, int64_t value) {
  const int width = SerialWidth(format);
  QString text = QString::number(value).rightJustified(width, format.LeadingZeros == 1 ? '0' : ' ');
  if (format.LeadingZeros == 0) text = text.trimmed();
  // Like the old sprintf: the text and its zero, whatever lies after it left alone.
  const QByteArray bytes = ToStoredText(text, int(sizeof format.Number) - 1);
  std::memcpy(format.Number, bytes.constData(), size_t(bytes.size()));
  format.Number[bytes.size()] = '\0';
}

bool AdvanceSerial(TSerialFormat& format, int step) {
  const int64_t value = SerialValue(format) + step;
  // Out of range, the format keeps its old number.
  if (value < 0 || value > SerialTop) return false;
  WriteSerialNumber(format, value);
  return true;
}
