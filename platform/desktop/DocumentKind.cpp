/*
 * Looks documents up in Qt's MIME database and answers what may be done with them. Each lookup,
 * whether by type name, file, file name or bytes, ends in KindOf, which copies the type found into
 * a plain TDocumentKind. The questions then start from the stored MimeType and go back to the
 * database only where inheritance between types matters.
 */
#include "platform/desktop/DocumentKind.h"

#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <algorithm>

namespace {

// The initializer is positional, so its order must stay that of the struct's members. A type the
// database does not know becomes a kind whose IsValid is false.
TDocumentKind KindOf(const QMimeType& type) {
  if (!type.isValid()) return TDocumentKind();
  return TDocumentKind{type.name(),     type.comment(),         type.preferredSuffix(),
                       type.iconName(), type.genericIconName(), type.suffixes()};
}

const QString Unknown = QStringLiteral("application/octet-stream");

// What a desktop runs when asked to open it: executables, scripts, archives of a runtime,
// installers and launchers. Scripts of every language are special cases of the first.
const QStringList ProgramTypes{
    "application/x-executable",
    "application/x-sharedlib",
    "application/x-shellscript",
    "application/x-java-archive",
    "application/x-java-jnlp-file",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/vnd.microsoft.portable-executable",
    "application/x-msi",
    "application/x-ms-shortcut",
    "application/x-deb",
    "application/x-rpm",
    "application/vnd.flatpak.ref",
    "application/vnd.appimage",
    "application/x-perl",
    "text/x-python",
    "text/x-python3",
    "application/x-ruby",
    "application/javascript",
    "application/x-php",
};

}  // namespace

// SVG is accepted before Qt is asked, so the answer for it does not depend on which image plugins
// are installed.
bool TDocumentKind::IsPicture() const {
  return IsSvg() || QImageReader::supportedMimeTypes().contains(MimeType.toLatin1());
}

bool TDocumentKind::IsWritablePicture() const {
  return IsSvg() || QImageWriter::supportedMimeTypes().contains(MimeType.toLatin1());
}

bool TDocumentKind::IsSvg() const { return MimeType == "image/svg+xml"; }

// inherits holds for the type itself as well as for its ancestors, so a type derived from a listed
// one is caught without an entry of its own.
bool TDocumentKind::IsProgram() const {
  const QMimeType type = QMimeDatabase().mimeTypeForName(MimeType);
  return std::any_of(ProgramTypes.begin(), ProgramTypes.end(),
                     [&type](const QString& program) { return type.inherits(program); });
}

// Inheritance counts in both directions: text/plain agrees with text/x-python and the reverse,
// while image/png and application/pdf do not agree. An invalid kind agrees with nothing, not even
// another invalid one.
bool TDocumentKind::Agrees(const TDocumentKind& other) const {
  if (!IsValid() || !other.IsValid()) return false;
  if (other.MimeType == Unknown) return true;
  const QMimeDatabase db;
  return db.mimeTypeForName(MimeType).inherits(other.MimeType) || db.mimeTypeForName(other.MimeType).inherits(MimeType);
}

// The dot belongs to the comparison: with the suffix "png", "scan.PNG" matches and "scanpng" does
// not.
bool TDocumentKind::NamesFile(const QString& fileName) const {
  return std::any_of(Suffixes.begin(), Suffixes.end(), [&fileName](const QString& suffix) {
    return fileName.endsWith('.' + suffix, Qt::CaseInsensitive);
  });
}

TDocumentKind TDocumentKind::ForMimeType(const QString& mimeType) {
  return KindOf(QMimeDatabase().mimeTypeForName(mimeType));
}

TDocumentKind TDocumentKind::ForFile(const QString& fileName) {
  return KindOf(QMimeDatabase().mimeTypeForFile(fileName));
}

TDocumentKind TDocumentKind::ForContent(const QByteArray& data) {
  return KindOf(QMimeDatabase().mimeTypeForData(data));
}

// MatchExtension keeps the database from opening the file, so it need not exist.
TDocumentKind TDocumentKind::ForFileName(const QString& fileName) {
  return KindOf(QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension));
}

TDocumentKind TDocumentKind::ForData(const QByteArray& data, const QString& fileName) {
  return KindOf(QMimeDatabase().mimeTypeForFileNameAndData(fileName, data));
}
