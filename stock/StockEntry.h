#pragma once
// One label sheet of the stock catalogue as its maker's template describes it: brand, part,
// description, paper, categories, the shape of one label and where the labels sit. Lengths are
// in points (1/72 in), positions measured from the sheet's top-left corner.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// Continuous: tape without die-cut labels; its length is the label's default length.
enum class TStockShape { Rectangle, Round, Ellipse, Cd, Continuous, Unsupported };

// A grid of labels on the sheet; a sheet may carry several.
struct TStockLayout {
  int Across = 0;
  int Down = 0;
  double X0 = 0;  // the first label's top-left corner
  double Y0 = 0;
  double Dx = 0;  // from one label's corner to its neighbour's
  double Dy = 0;
};

struct TStockEntry {
  QString Brand;
  QString Part;
  QString Description;
  QString PaperId;        // "A4", "US-Letter", "Other" (size given with the template), ...
  QString PaperName;      // as the user reads it, "US Letter"; the catalogue fills it in
  double PaperWidth = 0;  // 0: not known
  double PaperHeight = 0;
  QStringList Categories;  // ids such as "label", "round-label", "mail"

  TStockShape Shape = TStockShape::Rectangle;
  QString ShapeElement;  // the element a shape came in, for the ones that cannot be held
  double Width = 0;      // one label's bounding box
  double Height = 0;
  double Corner = 0;  // rectangles: radius of the rounded corners
  double Radius = 0;  // round and CD labels
  double Hole = 0;    // CD labels: radius of the centre hole
  std::vector<TStockLayout> Layouts;
  // Which units the template wrote its lengths in (a number without unit is in points).
  bool MetricLengths = false;
  bool InchLengths = false;

  QString Equiv;  // the part of the same maker whose sheet this one is; empty for a full template
  QString File;
  qint64 Line = 0;
  QString Problem;  // why the sheet cannot be read; empty when it can

  // "Avery 5160"
  QString Title() const;
  // Millimetres for a template written in mm or cm; inches for one written in inches; a
  // template in points or picas only follows its paper: inches on US sizes, millimetres otherwise.
  bool Metric() const;
  // The sheet's size: the paper's when known, else what the labels and their margins take.
  QSizeF SheetSize() const;
  // Where each label of a layout sits, row by row; at most MaxPositions of them.
  std::vector<QRectF> Positions(int layout) const;
  // An equivalent part's sheet: everything but maker, part and where it was read.
  void TakeSheet(const TStockEntry& from);

  static constexpr int MaxPositions = 10000;
};
