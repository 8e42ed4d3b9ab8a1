#pragma once
// The clipboard in the old terms, over QClipboard. Data is set and read between OpenClipboard and
// CloseClipboard; what is set reaches the system clipboard when it is closed. A registered format
// is raw bytes under a MIME type made from its name ("Tagsmith Format" is
// "application/x-tagsmith-format"). Every change of the clipboard, by this program or another,
// reaches the viewers (TClipboardViewer) at once.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

constexpr unsigned CF_TEXT = 1;

// False while the clipboard is open already or unavailable (held by another program).
bool OpenClipboard(QWidget* owner = nullptr);
// False when it was not open.
bool CloseClipboard();
// Open clipboard only: what is set from here on replaces everything on it.
bool EmptyClipboard();

// 0xC000 upwards; names are case-insensitive, the same name gives the same format.
unsigned RegisterClipboardFormat(const QString& name);
QString ClipboardFormatMimeType(unsigned format);  // empty for an unknown format

bool IsClipboardFormatAvailable(unsigned format);
// Open clipboard only. CF_TEXT data is zero-terminated Windows-1252 text.
bool SetClipboardData(unsigned format, const QByteArray& data);
// Open clipboard only; a null array when the format is not there.
QByteArray GetClipboardData(unsigned format);

// What other programs put there for OLE objects to be made of: a file manager's file list (the
// local files on it, in order) or a picture. The queries work at any time, the readers on the
// open clipboard only (empty or null otherwise).
bool ClipboardHasFiles();
bool ClipboardHasImage();
QStringList GetClipboardFiles();
QImage GetClipboardImage();

// The clipboard's text as a multi-line edit would paste it: lines separated by CR LF, what
// Windows-1252 cannot hold as "?", at most maxLength characters. Empty when there is no text or
// the clipboard cannot be opened.
QString GetClipboardText(int maxLength);

// For tests: another program holding the clipboard open.
void SetClipboardAvailable(bool available);

// Told of every change of the clipboard while it exists.
class TClipboardViewer {
public:
  explicit TClipboardViewer(std::function<void()> changed);
  ~TClipboardViewer();
  TClipboardViewer(const TClipboardViewer&) = delete;
  TClipboardViewer& operator=(const TClipboardViewer&) = delete;

private:
  int Id;
};
