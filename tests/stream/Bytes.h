#pragma once
// Byte helpers for the stream tests: records are written into a memory stream and compared
// with hex strings as the file formats list them ("81 00 00 00 00 00").

#include "stream/GlobalStream.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

inline QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

inline std::string Spaced(const QByteArray& bytes) { return bytes.toHex(' ').toUpper().toStdString(); }

// What has been written so far.
inline QByteArray Written(const TGlobalStream& s) { return s.Block().left(s.Position); }

inline TGlobalStream Reader(const QByteArray& bytes) { return TGlobalStream(bytes, GHND, true); }

inline TGlobalStream Writer() { return TGlobalStream(256, GHND, true); }

#define EXPECT_BYTES(expected, actual) EXPECT_EQ(Spaced(Hex(expected)), Spaced(actual))
