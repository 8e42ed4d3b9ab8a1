/*
 * Keeps an open/close session over the Qt clipboard in one shared state. Between OpenClipboard and
 * CloseClipboard, what is set collects in a pending QMimeData, which the readers see in place of
 * the system's contents; closing hands it to Qt. Viewers hang on a single connection to Qt's
 * change signal and are called by id.
 */
#include "platform/desktop/Clipboard.h"

#include "stream/Cp1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

struct TClipboardState {
  bool Open = false;
  bool Available = true;
  // Non-null only while the clipboard is open: EmptyClipboard and SetClipboardData make it,
  // CloseClipboard gives it away.
  std::unique_ptr<QMimeData> Pending;   // what this session has set, not yet handed over
  std::map<unsigned, QString> Formats;  // registered format -> MIME type
  std::vector<std::pair<int, std::function<void()>>> Viewers;
  int NextViewer = 1;
  bool Connected = false;
};

TClipboardState& State() {
  static TClipboardState state;
  return state;
}

// May be null. The pointer belongs to the state or to Qt, so it must not be kept across a set, an
// empty or a close.
const QMimeData* Contents() {
  if (State().Pending) return State().Pending.get();
  return QGuiApplication::clipboard()->mimeData();
}

// The system's QMimeData belongs to QClipboard, so a session that adds to it needs a copy of its
// own. A null source gives an empty copy.
std::unique_ptr<QMimeData> CopyOf(const QMimeData* source) {
  auto copy = std::make_unique<QMimeData>();
  if (source)
    for (const QString& format : source->formats()) copy->setData(format, source->data(format));
  return copy;
}

// Bytes after the first zero are dropped: "ab\0cd" reads as "ab". Data without a zero is taken
// whole.
QString ZeroTerminated(const QByteArray& data) {
  const int end = data.indexOf('\0');
  return FromCp1252(end < 0 ? data : data.left(end));
}

void ClipboardChanged() {
  // A viewer may come or go while the others are told: those gone meanwhile are skipped.
  std::vector<int> ids;
  // Ids are collected instead of iterators, which a viewer added or removed during a call would
  // invalidate. One added meanwhile waits for the next change.
  for (const auto& viewer : State().Viewers) ids.push_back(viewer.first);
  for (const int id : ids) {
    auto& viewers = State().Viewers;
    auto found = std::find_if(viewers.begin(), viewers.end(), [id](const auto& viewer) { return viewer.first == id; });
    if (found == viewers.end()) continue;
    // Called through a copy: a viewer that destroys itself in the call also erases the stored
    // function.
    const std::function<void()> changed = found->second;
    changed();
  }
}

}  // namespace

bool OpenClipboard(QWidget*) {
  TClipboardState& state = State();
  if (state.Open || !state.Available) return false;
  state.Open = true;
  return true;
}

bool CloseClipboard() {
  TClipboardState& state = State();
  if (!state.Open) return false;
  // Cleared before the hand-over, since Qt may report the change within setMimeData and
  // GetClipboardText answers nothing while the clipboard is open.
  state.Open = false;
  // setMimeData takes ownership, hence release, which also leaves Pending null for the next
  // session.
  if (state.Pending) QGuiApplication::clipboard()->setMimeData(state.Pending.release());
  return true;
}

bool EmptyClipboard() {
  if (!State().Open) return false;
  State().Pending = std::make_unique<QMimeData>();
  return true;
}

unsigned RegisterClipboardFormat(const QString& name) {
  TClipboardState& state = State();
  QString mimeName = name.toLower();
  // Each run of other characters becomes one '-', so names that differ only there, such as "A B"
  // and "a-b", share a format.
  mimeName.replace(QRegularExpression("[^a-z0-9]+"), "-");
  const QString mime = "application/x-" + mimeName;
  for (const auto& [format, type] : state.Formats)
    if (type == mime) return format;
  // Formats are not removed, so the count gives a fresh number: 0xC000 for the first, 0xC001 for
  // the second.
  const unsigned format = 0xC000 + unsigned(state.Formats.size());
  state.Formats[format] = mime;
  return format;
}

QString ClipboardFormatMimeType(unsigned format) {
  if (format == CF_TEXT) return "text/plain";
  auto found = State().Formats.find(format);
  return found == State().Formats.end() ? QString() : found->second;
}

bool IsClipboardFormatAvailable(unsigned format) {
  const QMimeData* contents = Contents();
  if (!contents) return false;
  if (format == CF_TEXT) return contents->hasText();
  const QString mime = ClipboardFormatMimeType(format);
  return !mime.isEmpty() && contents->hasFormat(mime);
}

bool SetClipboardData(unsigned format, const QByteArray& data) {
  TClipboardState& state = State();
  const QString mime = ClipboardFormatMimeType(format);
  if (!state.Open || mime.isEmpty()) return false;
  // Without an EmptyClipboard before it, the first set starts from what is on the system
  // clipboard, so the other formats there survive.
  if (!state.Pending) state.Pending = CopyOf(QGuiApplication::clipboard()->mimeData());
  if (format == CF_TEXT)
    state.Pending->setText(ZeroTerminated(data));
  else
    state.Pending->setData(mime, data);
  return true;
}

QByteArray GetClipboardData(unsigned format) {
  if (!State().Open || !IsClipboardFormatAvailable(format)) return QByteArray();
  // The terminator is counted in the size: "ab" gives three bytes.
  if (format == CF_TEXT) return ToCp1252(Contents()->text()) + '\0';
  return Contents()->data(ClipboardFormatMimeType(format));
}

namespace {

QStringList LocalFiles(const QMimeData* contents) {
  QStringList files;
  if (!contents || !contents->hasUrls()) return files;
  for (const QUrl& url : contents->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

}  // namespace

bool ClipboardHasFiles() { return !LocalFiles(Contents()).isEmpty(); }

bool ClipboardHasImage() {
  const QMimeData* contents = Contents();
  return contents && contents->hasImage();
}

QStringList GetClipboardFiles() { return State().Open ? LocalFiles(Contents()) : QStringList(); }

QImage GetClipboardImage() {
  if (!State().Open || !ClipboardHasImage()) return QImage();
  return qvariant_cast<QImage>(Contents()->imageData());
}

// Reads the system clipboard itself, outside any session, and so answers empty while this program
// has it open.
QString GetClipboardText(int maxLength) {
  const TClipboardState& state = State();
  if (state.Open || !state.Available) return QString();
  const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
  if (!contents || !contents->hasText()) return QString();
  QString text = contents->text();
  const qsizetype zero = text.indexOf(QChar(0));
  if (zero >= 0) text.truncate(zero);
  // All line ends are brought to a lone LF first; otherwise the last step would double the CR of
  // an existing CR LF.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  text.replace('\n', "\r\n");
  // The limit counts CR and LF separately. A negative one is raised to 0, because left() with a
  // negative length returns the whole text.
  return text.left(std::max(0, maxLength));
}

void SetClipboardAvailable(bool available) { State().Available = available; }

TClipboardViewer::TClipboardViewer(std::function<void()> changed) : Id(State().NextViewer++) {
  TClipboardState& state = State();
  // Connected once for the whole program; a second connection would call each viewer twice per
  // change.
  if (!state.Connected) {
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { ClipboardChanged(); });
    state.Connected = true;
  }
  state.Viewers.emplace_back(Id, std::move(changed));
}

TClipboardViewer::~TClipboardViewer() {
  auto& viewers = State().Viewers;
  std::erase_if(viewers, [this](const auto& viewer) { return viewer.first == Id; });
}
