#include "platform/desktop/DocumentKind.h"

#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>

namespace {

TDocumentKind KindOf(const QMimeType& type) {
  if (!type.isValid()) return TDocumentKind();
  return TDocumentKind{type.name(), type.comment(), type.preferredSuffix(), type.iconName(), type.genericIconName()};
}

}  // namespace

bool TDocumentKind::IsPicture() const {
  return IsSvg() || QImageReader::supportedMimeTypes().contains(MimeType.toLatin1());
}

bool TDocumentKind::IsWritablePicture() const {
  return IsSvg() || QImageWriter::supportedMimeTypes().contains(MimeType.toLatin1());
}

bool TDocumentKind::IsSvg() const { return MimeType == "image/svg+xml"; }

TDocumentKind TDocumentKind::ForMimeType(const QString& mimeType) {
  return KindOf(QMimeDatabase().mimeTypeForName(mimeType));
}

TDocumentKind TDocumentKind::ForFile(const QString& fileName) {
  return KindOf(QMimeDatabase().mimeTypeForFile(fileName));
}

TDocumentKind TDocumentKind::ForData(const QByteArray& data, const QString& fileName) {
  return KindOf(QMimeDatabase().mimeTypeForFileNameAndData(fileName, data));
}
