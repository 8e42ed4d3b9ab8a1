#pragma once
// Where the program writes a document the user named (--output, a PDF printed to a file): a
// regular file, or one not there yet, is written through a temporary file that replaces it only
// when complete, so a failed job leaves what was there. A FIFO, a pipe or a character device
// (/dev/null, /dev/stdout) is written to directly, once the document is complete, and never
// replaced: renaming over it would turn a device into a file and leave a FIFO's reader waiting. A folder, a block
// device or a socket is refused. Writers of every format use this one rule.

#include <QIODevice>
#include <QString>
#include <memory>

class QFileDevice;

enum class TOutputPlace { File, Stream, Refused };
TOutputPlace OutputPlaceOf(const QString& path);

class TOutputFile : public QIODevice {
public:
  explicit TOutputFile(const QString& path);
  ~TOutputFile() override;

  // WriteOnly; false (errorString) when the place is refused or cannot be opened.
  bool open(OpenMode mode) override;
  bool seek(qint64 pos) override;
  // Complete: the temporary file replaces the named one, or the stream is flushed. False, with
  // errorString, when anything written did not arrive (a full disk, a reader gone).
  bool Commit();
  // Abandoned: a temporary file goes; what went into a stream is out already.
  void Cancel();
  bool IsStream() const { return Place == TOutputPlace::Stream; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override;

private:
  bool CopyToStream();

  QString Path;
  TOutputPlace Place = TOutputPlace::File;
  std::unique_ptr<QFileDevice> Device;
  bool CutShort = false;
};
