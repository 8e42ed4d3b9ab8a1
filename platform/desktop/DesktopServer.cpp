#include "platform/desktop/DesktopServer.h"

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileWatcher.h"
#include "platform/desktop/OleTempFile.h"
#include "platform/desktop/Opener.h"
#include "platform/desktop/PresentationPicture.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

constexpr QSize BlankPictureSize(300, 200);

bool Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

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
  const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(kind.MimeType.toLatin1());
  if (formats.isEmpty()) return QByteArray();
  QImage blank(BlankPictureSize, QImage::Format_RGB32);
  blank.fill(Qt::white);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  return blank.save(&buffer, formats.first().constData()) ? buffer.data() : QByteArray();
}

}  // namespace

TDesktopServer::TDesktopServer(TOleData& data, std::function<void()> changed)
    : Data(data), Changed(std::move(changed)) {}

TDesktopServer::~TDesktopServer() = default;

bool TDesktopServer::Activate(QString* why) {
  if (!Data.IsLinked() && !Data.IsEmbedded())
    return Fail(why, "The object is a picture only; there is no document to edit.");
  bool opened = false;
  if (Data.IsLinked())
    opened = FollowLink(why) && OpenWithDefaultApp(Watcher->FileName(), why);
  else
    opened = Copy ? OpenWithDefaultApp(Copy->FileName(), why) : OpenEmbedded(why);
  Opened = Opened || opened;  // a failed second try leaves the first one's application open
  return opened;
}

bool TDesktopServer::OpenEmbedded(QString* why) {
  const TDocumentKind kind = KindOf(Data);
  // Without a kind or an extension the desktop cannot tell which application to use.
  const QString name = TOleTempFile::SafeFileName(DocumentName(Data), kind.Extension);
  if (kind.MimeType == "application/octet-stream" && QFileInfo(name).suffix().isEmpty())
    return Fail(why,
                QCoreApplication::translate("Message", "No application of this desktop opens objects of the class %1.")
                    .arg(Data.ClassName.Text()));
  Copy = std::make_unique<TOleTempFile>(Data.NativeData, DocumentName(Data), kind.Extension);
  if (!Copy->IsValid()) {
    Fail(why, Copy->Why());
    Copy.reset();
    return false;
  }
  if (Watch(Copy->FileName(), why) && OpenWithDefaultApp(Copy->FileName(), why)) return true;
  Close();
  return false;
}

bool TDesktopServer::FollowLink(QString* why) {
  if (!Data.IsLinked()) return Fail(why, "The object is not linked to a file.");
  const QString file = LinkedFile(Data, LabelFolder);
  if (file.isEmpty())
    return Fail(
        why, QCoreApplication::translate("Message", "The linked file %1 cannot be found.").arg(Data.TopicName.Text()));
  if (Watcher && Watcher->FileName() == QFileInfo(file).absoluteFilePath()) return true;
  return Watch(file, why);
}

bool TDesktopServer::Watch(const QString& fileName, QString* why) {
  if (!QFileInfo(fileName).isFile()) return Fail(why, QString("%1 is not a file.").arg(fileName));
  Watcher = std::make_unique<TFileWatcher>(fileName, [this] { FileChanged(); });
  return true;
}

bool TDesktopServer::IsOpen() const { return Opened; }

void TDesktopServer::Close() {
  Opened = false;
  Watcher.reset();
  Copy.reset();
}

QString TDesktopServer::OpenFile() const { return Watcher ? Watcher->FileName() : QString(); }

void TDesktopServer::FileChanged() {
  QByteArray document;
  if (!ReadDocument(Watcher->FileName(), &document)) return;  // too large or gone: the object keeps what it had
  Renew(Data, document);
  const std::function<void()> changed = Changed;  // the object may end this server in the call
  changed();
}

bool TDesktopServer::EmbedFile(const QString& fileName, TOleData* data, QString* why) {
  QByteArray document;
  if (!ReadDocument(fileName, &document, why)) return false;
  const TDocumentKind kind = TDocumentKind::ForData(document, fileName);
  *data = TOleData::MakeEmbedded(kind.MimeType, document, TOlePresentation());
  data->ItemName = TOleString(BaseName(fileName));
  Renew(*data, document);
  return true;
}

bool TDesktopServer::LinkFile(const QString& fileName, TOleData* data, QString* why) {
  QByteArray document;
  if (!ReadDocument(fileName, &document, why)) return false;
  const TDocumentKind kind = TDocumentKind::ForData(document, fileName);
  *data = TOleData::MakeLinked(kind.MimeType, QFileInfo(fileName).absoluteFilePath(), TOlePresentation());
  Renew(*data, document);
  return true;
}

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
  const QStringList files = GetClipboardFiles();
  if (files.size() > 1) return Fail(why, "The clipboard holds several files; copy only the one to place on the label.");
  if (files.size() == 1) return link ? LinkFile(files.first(), data, why) : EmbedFile(files.first(), data, why);
  if (link) return Fail(why, "The clipboard holds no file to link to.");
  if (ClipboardHasImage()) return EmbedImage(GetClipboardImage(), data, why);
  return Fail(why, "The clipboard holds no file or picture to place on the label.");
}

bool TDesktopServer::NewDocument(const TDocumentKind& kind, TOleData* data, QString* why) {
  if (!kind.IsValid()) return Fail(why, "The kind of document is not known on this desktop.");
  const QByteArray blank = kind.IsWritablePicture() ? BlankPicture(kind) : QByteArray();
  *data = TOleData::MakeEmbedded(kind.MimeType, blank, TOlePresentation());
  data->ItemName = TOleString(TOleTempFile::SafeFileName("Object", kind.Extension));
  Renew(*data, blank);
  return true;
}

TDocumentKind TDesktopServer::KindOf(const TOleData& data) {
  const TDocumentKind kind = TDocumentKind::ForMimeType(data.ClassName.Text());
  if (kind.IsValid()) return kind;
  return TDocumentKind::ForData(data.NativeData, DocumentName(data));
}

QString TDesktopServer::LinkedFile(const TOleData& data, const QString& labelFolder) {
  return ResolveStoredPath(data.TopicName.Text(), labelFolder, ProgramFiles().Folder);
}

void TDesktopServer::Renew(TOleData& data, const QByteArray& document) {
  if (data.IsEmbedded()) data.NativeData = document;
  const TDocumentKind kind = KindOf(data);
  data.Presentation = TPresentationPicture::Make(document, kind, DocumentName(data)).Presentation();
}
