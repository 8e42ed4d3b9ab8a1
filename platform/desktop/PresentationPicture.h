#pragma once
// The picture an OLE object shows for its document, made on this platform: the document itself
// when Qt can draw it (the image formats it reads, SVG), else the kind's icon above the
// document's name. It is kept in the object's data as a DIB presentation, which the old
// program's readers understand too, sized in 0.01 mm as the document is (96 dpi for pixels that
// say nothing of their size). A large picture is kept at MaxPresentationSide pixels at most.

#include "platform/desktop/DocumentKind.h"
#include "stream/OlePresentation.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

constexpr int MaxPresentationSide = 1024;

struct TPresentationPicture {
  QImage Image;    // opaque, on white
  QSize HiMetric;  // the document's size in 0.01 mm

  // The document drawn, or the icon and name when Qt cannot draw it (or the data is damaged).
  static TPresentationPicture Make(const QByteArray& data, const TDocumentKind& kind, const QString& name);
  // The document drawn; a null Image when Qt cannot draw it.
  static TPresentationPicture OfDocument(const QByteArray& data, const TDocumentKind& kind);
  static TPresentationPicture OfIcon(const TDocumentKind& kind, const QString& name);
  // For an image of the program's own (a picture from the clipboard).
  static TPresentationPicture OfImage(const QImage& image);

  // The DIB presentation of the picture; none for a null Image.
  TOlePresentation Presentation() const;
};

// A device-independent bitmap (BITMAPINFOHEADER, colour table, bits) of an image.
QByteArray DibOf(const QImage& image);
