#pragma once
// A file read through one buffer of its own, opened read-only: the import readers take a file one
// record at a time, so memory stays the same whatever the file's length. Seeking inside the bytes
// already buffered costs nothing, which keeps fixed-length records read in order cheap. A stream (a
// pipe, a FIFO, standard input, a device) is read once, as it comes; it can go back only within
// the buffer.

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <vector>

class TFileReader {
public:
  static constexpr qsizetype BufferSize = 64 * 1024;

  // False when the file cannot be opened for reading or is a folder.
  bool Open(const QString& fileName);
  void Close();
  bool IsOpen() const { return File.isOpen(); }
  // True for a stream that cannot seek.
  bool IsSequential() const { return File.isSequential(); }
  QString FileName() const { return File.fileName(); }

  // False for a negative position or when the system refuses; a position past the end is
  // allowed and reads nothing.
  bool Seek(qint64 position);
  qint64 Pos() const { return BufferStart + BufPos; }
  // Copies up to count bytes; fewer at the end of the file (or on a read error).
  qint64 Read(char* dest, qint64 count);
  // The bytes buffered from the current position on, consumed; empty at the end of the file.
  QByteArrayView ReadChunk();
  // The bytes buffered from the current position on (a buffer is read when none is), not consumed.
  QByteArrayView Buffered();

private:
  bool Fill();

  QFile File;
  std::vector<char> Buffer;
  qint64 BufferStart = 0;  // file offset of Buffer[0]
  qsizetype BufPos = 0;
  qsizetype BufEnd = 0;
};
