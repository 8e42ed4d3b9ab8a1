#pragma once
// Seeds of the harnesses of the command line, the input values, SVG pictures and the desktop's
// key files, written as a person or the desktop writes them.

#include "ReaderSeeds.h"

void WriteHarnessSeeds(const QString& root, const TSeedWriter& write);
