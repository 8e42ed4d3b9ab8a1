#pragma once
#include <QString>
#include <cstdint>

class QIODevice;
class TStream;

// Prints a label file or definition file as JSON on standard output: every record field by its
// name, in file order, written as it is read. A file that cannot be read gives the JSON of what
// was read of it (still valid), a message on standard error and 1. Bytes after the file's record
// are told on standard error; the record is shown as usual.
int DumpFile(const QString& fileName);

// Why a stream could not read a file, in words (status and info as the stream reports them).
QString StreamStatusText(int16_t status, int16_t info);

// The record s holds, as JSON on out; false, with why saying what is wrong, when it cannot be read.
bool DumpRecord(TStream& s, QIODevice& out, QString& why);
