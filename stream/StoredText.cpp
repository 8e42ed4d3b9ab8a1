#include "stream/StoredText.h"

#include "stream/Cp1252.h"

#include <QStringDecoder>

namespace {

const QByteArray Mark("\xEF\xBB\xBF");

// Text that Windows-1252 holds but that begins with the mark's three characters would read back
// as UTF-8: it is stored in the wide form too, so it comes back as it was.
bool StoredAsCp1252(const QString& text) {
  return FitsCp1252(text) && !text.startsWith(QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF"));
}

}  // namespace

bool FitsCp1252(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) continue;
    if (FromCp1252(ToCp1252(QString(c))) != QString(c)) return false;
  }
  return true;
}

QByteArray ToStoredText(const QString& text) {
  if (StoredAsCp1252(text)) return ToCp1252(text);
  return Mark + text.toUtf8();
}

QByteArray ToStoredText(const QString& text, int maxBytes) {
  if (maxBytes <= 0) return QByteArray();
  if (StoredAsCp1252(text)) return ToCp1252(text).left(maxBytes);
  QByteArray stored = ToStoredText(text);
  if (stored.size() <= maxBytes) return stored;
  if (maxBytes <= Mark.size()) return QByteArray();
  // Back to the first byte of the character that does not fit whole.
  qsizetype end = maxBytes;
  while (end > Mark.size() && (uint8_t(stored[end]) & 0xC0) == 0x80) --end;
  stored.truncate(end);
  return stored;
}

QString FromStoredText(const QByteArray& bytes) {
  if (bytes.startsWith(Mark)) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes.mid(Mark.size()));
    if (!utf8.hasError()) return text.isNull() ? QString("") : text;
  }
  return FromCp1252(bytes);
}

int StoredTextSize(const QString& text) {
  return StoredAsCp1252(text) ? int(text.size()) : int(Mark.size() + text.toUtf8().size());
}
