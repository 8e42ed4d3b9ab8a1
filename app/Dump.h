#pragma once
#include <QString>
#include <cstdint>

// Prints a label file or definition file as JSON on standard output: every record field by its
// name, in file order. A file that cannot be read gives a message on standard error and 1.
int DumpFile(const QString& fileName);

// Why a stream could not read a file, in words (status and info as the stream reports them).
QString StreamStatusText(int16_t status, int16_t info);
