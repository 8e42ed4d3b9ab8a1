/*
 * Opens the document of an embedded or linked object in a desktop editor and follows its file. An
 * embedded document is written to a private copy, a linked one is used where it lies; in both
 * cases a change of the watched file is read back, the object's data and picture are renewed, and
 * the callback is told. Before an editor starts, the object's class, name and bytes are compared
 * to settle the kind. The static functions make new objects from files, the clipboard or a blank
 * document.
 */
#include "platform/desktop/DesktopServer.h"

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileWatcher.h"
#include "platform/desktop/OleTempFile.h"
#include "platform/desktop/Opener.h"
#include "platform/desktop/PresentationPicture.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/desktop/VisibleName.h"
#include "platform/draw/PicturePath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>

namespace {

constexpr QSize BlankPictureSize(300, 200);

// Returns false so that a caller can report and leave in one statement; why may be null.
bool Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

// Stored paths may use either separator: "C:\art\logo.png" and "/art/logo.png" both give
// "logo.png".
QString BaseName(const QString& path) { return QString(path).replace('\\', '/').section('/', -1); }

// What the document is called: an embedded one by the file it came from, a linked one by its file.
QString DocumentName(const TOleData& data) {
  const QString name = data.IsLinked() ? BaseName(data.TopicName.Text()) : data.ItemName.Text();
  return name.isEmpty() ? QString("Object") : name;
}

QByteArray BlankPicture(const TDocumentKind& kind) {
  if (kind.IsSvg())
    return QString(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
               "<rect width=\"100%\" height=\"100%\" fill=\"white\"/></svg>\n")
        .arg(BlankPictureSize.width())
        .arg(BlankPictureSize.height())
        .toUtf8();
  // The first format Qt can write for the type is taken. Without one, or when saving fails, the
  // result is empty.
  const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(kind.MimeType.toLatin1());
  if (formats.isEmpty()) return QByteArray();
  QImage blank(BlankPictureSize, QImage::Format_RGB32);
  blank.fill(Qt::white);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  return blank.save(&buffer, formats.first().constData()) ? buffer.data() : QByteArray();
}

// The private copy is named for the kind it is opened as, whatever extension the name had, since
// the desktop picks the application by the extension.
QString CopyName(const QString& name, const TDocumentKind& kind) {
  const QString safe = TOleTempFile::SafeFileName(name, kind.Extension);
  // A name that already fits the kind is kept. Otherwise only its last extension is exchanged:
  // "a.b.txt" has the stem "a.b".
  if (kind.NamesFile(safe)) return safe;
  const QString stem = QFileInfo(safe).completeBaseName();
  return TOleTempFile::SafeFileName(stem.isEmpty() ? QString("Object") : stem, kind.Extension);
}

// Expects file as a canonical path; the folder is made canonical here, so symbolic links on either
// side do not distort the comparison. A folder that does not exist contains nothing.
bool IsWithin(const QString& file, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString root = QFileInfo(folder).canonicalFilePath();
  // The added '/' keeps "/home/labels2/x" from counting as within "/home/labels". The root is a
  // case of its own, as "//" would match no path.
  return !root.isEmpty() && (root == "/" || file.startsWith(root + '/'));
}

// Fail for the functions that answer a kind: the invalid kind stands for the refusal.
TDocumentKind Refused(QString* why, const QString& text) {
  Fail(why, text);
  return TDocumentKind();
}

// The kind of an embedded document, from its class and its bytes.
TDocumentKind EmbeddedKind(const TOleData& data, QString* why) {
  const TDocumentKind byClass = TDocumentKind::ForMimeType(data.ClassName.Text());
  const TDocumentKind byContent = TDocumentKind::ForContent(data.NativeData);
  // An unknown class leaves the bytes to decide alone, but they must yield a definite type with an
  // extension, because the private copy is named by it.
  if (!byClass.IsValid()) {
    if (byContent.MimeType == "application/octet-stream" || byContent.Extension.isEmpty())
      return Refused(
          why, QCoreApplication::translate("Message", "No application of this desktop opens objects of the class %1.")
                   .arg(VisibleName(data.ClassName.Text())));
    return byContent;
  }
  // A known class must not contradict the bytes, or an editor would be picked for something other
  // than what it is given.
  if (!byClass.Agrees(byContent))
    return Refused(
        why, QCoreApplication::translate("Message", "The object says it is %1, but its data is %2; it is not opened.")
                 .arg(byClass.Description, byContent.Description));
  if (byClass.Extension.isEmpty())
    return Refused(
        why, QCoreApplication::translate("Message", "No application of this desktop opens objects of the class %1.")
                 .arg(VisibleName(data.ClassName.Text())));
  return byClass;
}

// The kind of a linked file, from the object's class and the file's name and bytes.
TDocumentKind LinkedKind(const TOleData& data, const QString& file, QString* why) {
  const TDocumentKind byClass = TDocumentKind::ForMimeType(data.ClassName.Text());
  const TDocumentKind byName = TDocumentKind::ForFileName(file);
  QFile head(file);
  // The first 65536 bytes are enough to judge the content, so a large linked file is not read
  // whole. A file that cannot be opened is judged as empty.
  const TDocumentKind byContent =
      TDocumentKind::ForContent(head.open(QIODevice::ReadOnly) ? head.read(64 * 1024) : QByteArray());
  // The name must match the bytes in any case. The class has a say only when the desktop knows it.
  const bool agree = byName.Agrees(byContent) && (!byClass.IsValid() || byClass.Agrees(byName));
  if (!agree || byName.MimeType == "application/octet-stream")
    return Refused(why, QCoreApplication::translate(
                            "Message", "The linked file %1 is not what the object says it is; it is not opened.")
                            .arg(VisibleName(file)));
  return byName;
}

}  // namespace

TDesktopServer::TDesktopServer(TOleData& data, std::function<void()> changed)
    : Data(data), Changed(std::move(changed)) {}

TDesktopServer::~TDesktopServer() = default;

// May be called again while the document is open: an existing private copy is reused, with
// whatever was saved in it, instead of being written anew from the object.
bool TDesktopServer::Activate(QString* why) {
  if (!Data.IsLinked() && !Data.IsEmbedded())
    return Fail(why, "The object is a picture only; there is no document to edit.");
  bool opened = false;
  // FollowLink has to succeed first, since it provides the Watcher whose file name is opened.
  if (Data.IsLinked())
    opened = FollowLink(why) && OpenAsItsKind(Watcher->FileName(), why);
  else
    opened = Copy ? OpenAsItsKind(Copy->FileName(), why) : OpenEmbedded(why);
  Opened = Opened || opened;  // a failed second try leaves the first one's application open
  return opened;
}

bool TDesktopServer::OpenEmbedded(QString* why) {
  // Settled before anything is written to disk, so a refused object leaves no copy behind.
  const TDocumentKind kind = OpenKind(why);
  if (!kind.IsValid()) return false;
  Copy = std::make_unique<TOleTempFile>(Data.NativeData, CopyName(DocumentName(Data), kind), QString());
  if (!Copy->IsValid()) {
    // The reason is held by Copy and must be fetched before the reset.
    Fail(why, Copy->Why());
    Copy.reset();
    return false;
  }
  // Watching starts before the editor does, so that its first save is not missed. If either step
  // fails, Close drops both the watcher and the copy, and the next Activate starts afresh.
  if (Watch(Copy->FileName(), why) && OpenWithEditor(Copy->FileName(), kind.MimeType, why)) return true;
  Close();
  return false;
}

// Finds the linked file and watches it without opening an application. A file that needs consent
// is not even watched until that is given.
bool TDesktopServer::FollowLink(QString* why) {
  if (!Data.IsLinked()) return Fail(why, "The object is not linked to a file.");
  const QString file = LinkedFile(Data, LabelFolder);
  if (file.isEmpty())
    return Fail(why, QCoreApplication::translate("Message", "The linked file %1 cannot be found.")
                         .arg(VisibleName(Data.TopicName.Text())));
  if (LinkNeedsConsent())
    return Fail(why, QCoreApplication::translate("Message",
                                                 "The linked file %1 is outside the label's folder and your documents.")
                         .arg(VisibleName(file)));
  // The file is followed already; the present watcher stays and no further place under the limit
  // is asked for.
  if (Watcher && Watcher->FileName() == QFileInfo(file).absoluteFilePath()) return true;
  return Watch(file, why);
}

bool TDesktopServer::LinkNeedsConsent() const {
  if (!Data.IsLinked() || LinkTrusted) return false;
  // The canonical path shows where the file really lies: a symbolic link in the label's folder
  // that points elsewhere counts as outside.
  const QString file = QFileInfo(LinkedFile(Data, LabelFolder)).canonicalFilePath();
  if (file.isEmpty()) return false;  // nothing there to open
  return !IsWithin(file, LabelFolder) &&
         !IsWithin(file, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool TDesktopServer::OpenAsItsKind(const QString& file, QString* why) const {
  const TDocumentKind kind = OpenKind(why);
  return kind.IsValid() && OpenWithEditor(file, kind.MimeType, why);
}

// Worked out anew at each opening, because a linked file may have changed since the last one.
TDocumentKind TDesktopServer::OpenKind(QString* why) const {
  TDocumentKind kind;
  if (Data.IsEmbedded()) {
    kind = EmbeddedKind(Data, why);
  } else if (Data.IsLinked()) {
    const QString file = LinkedFile(Data, LabelFolder);
    if (file.isEmpty())
      return Refused(why, QCoreApplication::translate("Message", "The linked file %1 cannot be found.")
                              .arg(VisibleName(Data.TopicName.Text())));
    kind = LinkedKind(Data, file, why);
  } else {
    return Refused(why, "The object is a picture only; there is no document to edit.");
  }
  // Checked last and for embedded and linked objects alike: a program is refused even when class,
  // name and bytes agree.
  if (kind.IsValid() && kind.IsProgram())
    return Refused(
        why, QCoreApplication::translate("Message", "The object is a program (%1); Tagwright does not run programs.")
                 .arg(kind.Description));
  return kind;
}

// On a refusal the present Watcher is left as it was. The callback holds this, so the server must
// not outlive or change its address while watching.
bool TDesktopServer::Watch(const QString& fileName, QString* why) {
  if (!QFileInfo(fileName).isFile()) return Fail(why, QString("%1 is not a file.").arg(VisibleName(fileName)));
  if (TFileWatcher::Watched() >= TFileWatcher::MaxWatched)
    return Fail(why, QCoreApplication::translate("Message", "Too many documents are open or followed at once (%1).")
                         .arg(TFileWatcher::MaxWatched));
  Watcher = std::make_unique<TFileWatcher>(fileName, [this] { FileChanged(); });
  return true;
}

bool TDesktopServer::IsOpen() const { return Opened; }

void TDesktopServer::Close() {
  Opened = false;
  // The watcher goes before the copy, so nothing is watching the private file when its owner is
  // released.
  Watcher.reset();
  Copy.reset();
}

QString TDesktopServer::OpenFile() const { return Watcher ? Watcher->FileName() : QString(); }

// The data and picture are renewed before the callback, which therefore already finds the new
// state.
void TDesktopServer::FileChanged() {
  QByteArray document;
  if (!ReadDocument(Watcher->FileName(), &document)) return;  // too large or gone: the object keeps what it had
  Renew(Data, document);
  const std::function<void()> changed = Changed;  // the object may end this server in the call
  // No member may be used after this call.
  changed();
}

bool TDesktopServer::EmbedFile(const QString& fileName, TOleData* data, QString* why) {
  // The target object is written only after the file has been read, so a failure leaves it
  // untouched.
  QByteArray document;
  if (!ReadDocument(fileName, &document, why)) return false;
  const TDocumentKind kind = TDocumentKind::ForData(document, fileName);
  *data = TOleData::MakeEmbedded(kind.MimeType, document, TOlePresentation());
  // Set before Renew, which takes the document's name for the picture from it.
  data->ItemName = TOleString(BaseName(fileName));
  Renew(*data, document);
  return true;
}

// The object stores the absolute path and a picture but not the file's bytes; Renew puts those
// into embedded objects only.
bool TDesktopServer::LinkFile(const QString& fileName, TOleData* data, QString* why) {
  QByteArray document;
  if (!ReadDocument(fileName, &document, why)) return false;
  const TDocumentKind kind = TDocumentKind::ForData(document, fileName);
  *data = TOleData::MakeLinked(kind.MimeType, QFileInfo(fileName).absoluteFilePath(), TOlePresentation());
  Renew(*data, document);
  return true;
}

// The image is stored as PNG bytes, while the picture is made from the image itself and not
// through Renew.
bool TDesktopServer::EmbedImage(const QImage& image, TOleData* data, QString* why) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) return Fail(why, "The picture on the clipboard cannot be read.");
  *data = TOleData::MakeEmbedded("image/png", buffer.data(), TOlePresentation());
  data->ItemName = TOleString("Picture.png");
  // The clipboard's own image keeps its resolution, which a PNG read back may not say.
  data->Presentation = TPresentationPicture::OfImage(image).Presentation();
  return true;
}

bool TDesktopServer::FromClipboard(bool link, TOleData* data, QString* why) {
  // The caller must have the clipboard open: on a closed one the file list is empty and the image
  // null, so nothing can be taken.
  const QStringList files = GetClipboardFiles();
  if (files.size() > 1) return Fail(why, "The clipboard holds several files; copy only the one to place on the label.");
  // Files come before an image, so a clipboard that offers both gives the file itself. Only a file
  // can be linked to.
  if (files.size() == 1) return link ? LinkFile(files.first(), data, why) : EmbedFile(files.first(), data, why);
  if (link) return Fail(why, "The clipboard holds no file to link to.");
  if (ClipboardHasImage()) return EmbedImage(GetClipboardImage(), data, why);
  return Fail(why, "The clipboard holds no file or picture to place on the label.");
}

bool TDesktopServer::NewDocument(const TDocumentKind& kind, TOleData* data, QString* why) {
  if (!kind.IsValid()) return Fail(why, "The kind of document is not known on this desktop.");
  // A kind that cannot be written as a picture starts as a document of zero bytes.
  const QByteArray blank = kind.IsWritablePicture() ? BlankPicture(kind) : QByteArray();
  *data = TOleData::MakeEmbedded(kind.MimeType, blank, TOlePresentation());
  data->ItemName = TOleString(TOleTempFile::SafeFileName("Object", kind.Extension));
  Renew(*data, blank);
  return true;
}

// A class known to the desktop decides alone; bytes and name are consulted only when it is
// unknown.
TDocumentKind TDesktopServer::KindOf(const TOleData& data) {
  const TDocumentKind kind = TDocumentKind::ForMimeType(data.ClassName.Text());
  if (kind.IsValid()) return kind;
  return TDocumentKind::ForData(data.NativeData, DocumentName(data));
}

// The stored path is resolved with the help of the label's folder and the program's. Callers take
// an empty result to mean that the file was not found.
QString TDesktopServer::LinkedFile(const TOleData& data, const QString& labelFolder) {
  return ResolveStoredPath(data.TopicName.Text(), labelFolder, ProgramFiles().Folder);
}

void TDesktopServer::Renew(TOleData& data, const QByteArray& document) {
  // Stored before KindOf is asked, since for an unknown class it judges by these bytes. A linked
  // object gets only a new picture.
  if (data.IsEmbedded()) data.NativeData = document;
  const TDocumentKind kind = KindOf(data);
  data.Presentation = TPresentationPicture::Make(document, kind, DocumentName(data)).Presentation();
}
