#pragma once
// The paper a label stock is printed on: a standard size, a size of its own, or whatever the
// printer has loaded. It is kept beside the definition file (see StockSettings.h), whose records
// stay as they are, so that a definition file still opens everywhere it did.
//
//   TStockPaper paper;
//   if (TStockPaper::Parse("Letter", paper)) ... paper.SizeMm() is 215.9 x 279.4

#include <QSizeF>
#include <QString>

enum class TPaperKind { Printer, A4, Letter, Legal, A5, Custom };

struct TStockPaper {
  TPaperKind Kind = TPaperKind::Printer;
  QSizeF CustomMm;  // Custom: width and height in millimetres, portrait or not as given

  // The size in millimetres; empty for the printer's paper.
  QSizeF SizeMm() const;
  // As the user reads it: "A4", "US Letter", "100 x 150 mm", "The printer's paper".
  QString Name() const;
  // As the settings file and the command line write it: "A4", "Letter", "Legal", "A5",
  // "Printer", "100x150mm"; Parse reads it back, and also "4x6in" (any case, a decimal point).
  QString Text() const;
  static bool Parse(const QString& text, TStockPaper& paper);

  // The standard sizes in the order the dialogs list them.
  static const TPaperKind Standard[4];
  // The smallest standard paper (by area) that holds extentMm (the far corner of the last
  // label); when none does, the printer's paper, and the job warns of what runs off it.
  static TStockPaper Holding(QSizeF extentMm);
  // The paper a catalogue sheet names: its id ("A4", "US-Letter", ...) or, for another id, its
  // size in points.
  static TStockPaper FromCatalogue(const QString& paperId, QSizeF sizePoints);

  bool operator==(const TStockPaper& other) const;
};
