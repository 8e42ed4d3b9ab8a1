#pragma once
#include <QString>

// Prints a label file or definition file as JSON on standard output: every record field by its
// name, in file order. A file that cannot be read gives a message on standard error and 1.
int DumpFile(const QString& fileName);
