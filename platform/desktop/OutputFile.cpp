/*
 * Collects a document in an inner device and lets it out only at Commit. The kind of place, fixed
 * at construction, chooses that device: a QSaveFile for a file, a QTemporaryFile for a stream.
 * Callers open, write and seek, then Commit or Cancel; a short write sets CutShort, which makes
 * Commit fail.
 */
#include "platform/desktop/OutputFile.h"
#include <QCoreApplication>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <csignal>
#include <sys/stat.h>

TOutputPlace OutputPlaceOf(const QString& path) {
  struct stat info {};
  // Other failures of stat land here too; opening the save file then has to report them.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return TOutputPlace::File;  // a new file
  if (S_ISREG(info.st_mode)) return TOutputPlace::File;
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return TOutputPlace::Stream;
  return TOutputPlace::Refused;
}

TOutputFile::TOutputFile(const QString& path) : Path(path), Place(OutputPlaceOf(path)) {}

TOutputFile::~TOutputFile() {
  // Still open means neither Commit nor Cancel ran, so the document counts as abandoned.
  if (isOpen()) Cancel();
}

bool TOutputFile::open(OpenMode mode) {
  if (Place == TOutputPlace::Refused) {
    setErrorString(QCoreApplication::translate("Message", "it is a folder or a device that takes no document"));
    return false;
  }
  // For a stream the document is made in a private temporary file first: writers seek back
  // in what they wrote, which a pipe cannot do.
  if (Place == TOutputPlace::Stream)
    Device = std::make_unique<QTemporaryFile>();
  else
    Device = std::make_unique<QSaveFile>(Path);
  // The stream's temporary file must be readable as well, since CopyToStream reads it back.
  if (!Device->open(WriteOnly | (Place == TOutputPlace::Stream ? ReadWrite : WriteOnly))) {
    setErrorString(Device->errorString());
    Device.reset();
    return false;
  }
  CutShort = false;
  return QIODevice::open(mode);
}

qint64 TOutputFile::writeData(const char* data, qint64 length) {
  const qint64 written = Device ? Device->write(data, length) : -1;
  // Remembered until Commit, because a writer may ignore the result of a single write.
  if (written != length) CutShort = true;
  return written;
}

// Both positions must move together: QIODevice keeps its own, while the bytes land at the inner
// device's.
bool TOutputFile::seek(qint64 pos) { return Device && QIODevice::seek(pos) && Device->seek(pos); }

bool TOutputFile::Commit() {
  if (!Device) return false;
  bool ok = !CutShort && Device->flush();
  if (ok) ok = Place == TOutputPlace::Stream ? CopyToStream() : static_cast<QSaveFile*>(Device.get())->commit();
  if (!ok && CutShort)
    setErrorString(IsStream() ? QCoreApplication::translate("Message", "its reader did not take everything")
                              : QCoreApplication::translate("Message", "the disk is full"));
  else if (!ok && errorString().isEmpty())
    setErrorString(Device->errorString());
  // A save file that was not committed is discarded here, leaving the named file as it was.
  Device.reset();
  QIODevice::close();
  return ok;
}

bool TOutputFile::CopyToStream() {
  // A reader that goes away must fail the write, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  QFile out(Path);
  // Unbuffered, so that a failed write shows in its byte count at once.
  if (!out.open(WriteOnly | Unbuffered)) {
    setErrorString(out.errorString());
    return false;
  }
  Device->seek(0);
  while (!Device->atEnd()) {
    // Pieces of 1 MiB bound the memory used: 2.5 MiB goes out in three. An empty piece before the
    // end is a failed read.
    const QByteArray chunk = Device->read(1 << 20);
    if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
      CutShort = true;
      return false;
    }
  }
  return true;
}

void TOutputFile::Cancel() {
  if (Device && Place == TOutputPlace::File) static_cast<QSaveFile*>(Device.get())->cancelWriting();
  Device.reset();  // an uncommitted save file, and the stream's temporary file, go with it
  QIODevice::close();
}
