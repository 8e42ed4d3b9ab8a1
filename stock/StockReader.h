#pragma once
// Reads one file of the label template database (the XML format of gLabels templates): a file of
// templates, of paper sizes or of categories, told apart by its root element. Lengths become
// points; a length without a unit is in points.
//
//   TStockFile file = TStockReader::Read("/usr/share/libglabels-3.0/templates/avery-us-templates.xml");
//   if (!file.Problem.isEmpty()) ... the file was skipped: damaged, unreadable or too large

#include "stock/StockEntry.h"

#include <QByteArray>
#include <QStringView>
#include <QXmlStreamReader>
#include <vector>

struct TPaperSize {
  QString Id;
  QString Name;
  double Width = 0;  // points
  double Height = 0;
};

struct TStockCategory {
  QString Id;
  QString Name;
};

struct TStockFile {
  QString Path;
  std::vector<TStockEntry> Entries;  // in file order; an Alias becomes an entry of its own
  std::vector<TPaperSize> PaperSizes;
  std::vector<TStockCategory> Categories;
  QString Problem;  // why the file was skipped (nothing of it is kept); empty when it was read
};

enum class TLengthUnit { Points, Inches, Metric };

class TStockReader {
public:
  static TStockFile Read(const QString& path);
  static TStockFile Parse(const QByteArray& bytes, const QString& path);

  // "2.625in", "63.5mm", "6.35cm", "15pc", "180pt" or "180".
  static bool ParseLength(QStringView text, double& points, TLengthUnit* unit = nullptr);

  static constexpr qint64 MaxFileSize = 16 << 20;  // the whole installed database is under 1 MB
  // Bounds far above any maker's file (a few hundred templates, a handful of aliases each),
  // so that a crafted file cannot fill the catalogue with choices.
  static constexpr int MaxAliases = 100;    // of one template
  static constexpr int MaxEntries = 10000;  // of one file, aliases included

private:
  TStockReader(const QByteArray& bytes, TStockFile& file);
  void ReadDocument();
  void ReadTemplates();
  void ReadTemplate();
  void ReadSheetSize(TStockEntry& entry);
  void ReadLabel(TStockEntry& entry);
  void ReadShape(TStockEntry& entry);
  void ReadLayout(TStockEntry& entry);
  void ReadPaperSizes();
  void ReadCategories();
  // A length attribute of a label or layout; a missing or bad one is the entry's problem when
  // required (an optional one that is missing is 0).
  void ReadTape(TStockEntry& entry);
  double Length(TStockEntry& entry, const char* name, bool required, bool countsUnits = true);
  QString Attribute(const char* name) const;

  QXmlStreamReader Xml;
  TStockFile& File;
};
