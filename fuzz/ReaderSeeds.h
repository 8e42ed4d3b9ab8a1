#pragma once
// Seeds of the harnesses of the data readers (import files, bitmaps, metafiles, OLE data, label
// templates), written with the byte builders of the tests.

#include <QByteArray>
#include <QString>
#include <functional>

// write(folder, name, bytes) writes one seed of the harness whose corpus is folder.
using TSeedWriter = std::function<void(const QString& folder, const QString& name, const QByteArray& bytes)>;

void WriteReaderSeeds(const QString& root, const TSeedWriter& write);
