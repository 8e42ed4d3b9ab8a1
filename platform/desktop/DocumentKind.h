#pragma once
// A kind of document as the desktop knows it: a MIME type of the shared MIME database with its
// description, its file name extension and its icon. An OLE object's class is its kind's MIME
// type.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TDocumentKind {
  QString MimeType;     // the canonical name
  QString Description;  // "PNG image", in the user's language
  QString Extension;    // the preferred one, without the dot; empty when the kind has none
  QString IconName;     // of the icon theme
  QString GenericIconName;
  QStringList Suffixes;  // every extension of the kind, without the dot

  bool IsValid() const { return !MimeType.isEmpty(); }
  // Qt can draw documents of this kind (image formats it reads, SVG).
  bool IsPicture() const;
  // Qt can write a picture of this kind, so a new document of it can start as a blank picture.
  bool IsWritablePicture() const;
  bool IsSvg() const;
  // Documents of this kind are programs or launchers: the desktop would run them, not show them.
  bool IsProgram() const;
  // other is this kind, a special case of it or the general case, or says nothing
  // (application/octet-stream): what both say can be believed.
  bool Agrees(const TDocumentKind& other) const;
  // Whether the file name ends in one of the kind's extensions.
  bool NamesFile(const QString& fileName) const;

  // Invalid for a type the database does not know.
  static TDocumentKind ForMimeType(const QString& mimeType);
  // By the file's name and, when that does not tell, its contents; "application/octet-stream"
  // when nothing tells.
  static TDocumentKind ForFile(const QString& fileName);
  // The same for data that came from a file of that name.
  static TDocumentKind ForData(const QByteArray& data, const QString& fileName);
  // What the bytes say alone, and what the name says alone.
  static TDocumentKind ForContent(const QByteArray& data);
  static TDocumentKind ForFileName(const QString& fileName);
};
