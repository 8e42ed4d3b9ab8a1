#pragma once
// The desktop as the server of OLE objects, in place of the old OLE library: it makes an
// object's data (stream/OleData.h) from a file, the clipboard or a new document, and lets the
// user edit the document in the application the desktop opens its kind with.
//
// An object's class is its document's MIME type (platform/DocumentKind.h); its presentation
// is made from the document (platform/PresentationPicture.h). Editing an embedded object hands
// a private copy of its native data to the application (platform/OleTempFile.h, Opener.h);
// whenever the application saves it, the object takes the new data, renews its presentation
// and is told (changed), so that it repaints and marks its label modified. A linked object
// follows its file the same way, without holding its data.
//
//   TDesktopServer server(data, [this] { Invalidate(); Host->SetModified(); });
//   QString why;
//   if (!server.Activate(&why)) ...show why...

#include "platform/desktop/DocumentKind.h"
#include "stream/OleData.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class TFileWatcher;
class TOleTempFile;

class TDesktopServer {
public:
  // data belongs to the object and must outlive the server.
  TDesktopServer(TOleData& data, std::function<void()> changed);
  ~TDesktopServer();
  TDesktopServer(const TDesktopServer&) = delete;
  TDesktopServer& operator=(const TDesktopServer&) = delete;

  // The folder of the label file, where a linked file that is not where its path says is looked
  // for.
  void SetLabelFolder(const QString& folder) { LabelFolder = folder; }

  // A linked file outside the label's folder and the user's documents is neither followed nor
  // opened until the user agreed to it (TrustLink): a label from elsewhere may name any file.
  bool LinkNeedsConsent() const;
  void TrustLink() { LinkTrusted = true; }
  // The kind the document is opened as: what its class says when its content does not say
  // otherwise (an old class name that is no MIME type: what the content says), for a linked
  // file also what its name says. Invalid (why) when they disagree, when nothing tells, or when
  // the kind is a program: the desktop would run it.
  TDocumentKind OpenKind(QString* why) const;

  // Opens the document in the desktop's application; false (why) when there is no document, no
  // application for its kind, or the copy or the opener fails. Again while open: opened again.
  bool Activate(QString* why);
  // A linked object: its presentation follows its file from now on, without opening it.
  bool FollowLink(QString* why);
  // Whether the document has been handed to its application (until Close): it may hold changes
  // not saved yet.
  bool IsOpen() const;
  // Stops taking changes back; the private copy goes.
  void Close();
  // The file being edited or followed; empty when none.
  QString OpenFile() const;

  // Making data. Each gives false and why when it cannot.
  static bool EmbedFile(const QString& fileName, TOleData* data, QString* why);
  static bool LinkFile(const QString& fileName, TOleData* data, QString* why);
  // A picture as a PNG document.
  static bool EmbedImage(const QImage& image, TOleData* data, QString* why);
  // From the open clipboard: its one file embedded or linked, or its picture embedded.
  static bool FromClipboard(bool link, TOleData* data, QString* why);
  // A new empty document of the kind: a blank picture when Qt can write the kind, else no bytes.
  static bool NewDocument(const TDocumentKind& kind, TOleData* data, QString* why);

  // The kind of the object's document: its class when that is a MIME type, else what its native
  // data and name say.
  static TDocumentKind KindOf(const TOleData& data);
  // The linked file: as stored, else beside the label, else in the data folder (ResolveStoredPath).
  static QString LinkedFile(const TOleData& data, const QString& labelFolder);
  // The object takes document as its new native data (embedded objects) and a presentation made
  // from it.
  static void Renew(TOleData& data, const QByteArray& document);

private:
  // Hands the file to the editor of what both the class and the data say it is.
  bool OpenAsItsKind(const QString& file, QString* why) const;
  bool OpenEmbedded(QString* why);
  bool Watch(const QString& fileName, QString* why);
  void FileChanged();

  TOleData& Data;
  std::function<void()> Changed;
  QString LabelFolder;
  std::unique_ptr<TOleTempFile> Copy;
  std::unique_ptr<TFileWatcher> Watcher;
  bool Opened = false;
  bool LinkTrusted = false;
};
