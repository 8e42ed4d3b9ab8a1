#pragma once
// What an OLE object shows, made from its data: the presentation's picture (a metafile through
// the metafile player, a DIB or an old device-dependent bitmap through the bitmap reader), or for
// data without a picture of a standard kind the one this platform makes of the document (itself
// when Qt can draw it, else its kind's icon and name); and the size the object reports, in
// 0.01 mm, as the old library's bounds query gave it.

#include "platform/draw/Picture.h"
#include "stream/OleData.h"

#include <QByteArray>
#include <QSize>

// A null picture when nothing in the data can be drawn.
TPicture OlePicture(const TOleData& data);
// The picture's size in 0.01 mm; empty when the data tells none.
QSize OleBounds(const TOleData& data);
// A DIB (information header, colour table, rows bottom-up) of a 16-bit BITMAP structure and its
// bits (rows top-down, word-aligned); empty for one that is damaged or of a depth it cannot show.
QByteArray DibOfBitmap16(const QByteArray& bitmap);
