#pragma once
// The stock catalogue: every label sheet of the template database (the system's folders and the
// user's own) and of the template files the user opened, with the label types each offers. It
// is read when first asked for and again only when the files in its folders change.
//
//   TStockCatalogue& catalogue = StockCatalogue();
//   for (int i : catalogue.Find("l7163", "A4")) catalogue.Choices()[i].Name ...

#include "stock/StockEntry.h"
#include "stock/StockReader.h"

#include <QString>
#include <QStringList>
#include <vector>

// One label type the catalogue offers: a sheet, or one layout of a sheet with several.
struct TStockChoice {
  int Entry = 0;  // in Entries()
  int Layout = 0;
  bool Turned = false;  // a roll's labels designed sideways
  QString Name;         // of the label type
  QString Problem;      // why there is none; empty when it can be chosen
  QString Key;          // what a search looks in: maker, part and description in lower case
};

class TStockCatalogue {
public:
  explicit TStockCatalogue(QStringList folders);

  // Reads everything again when the folders' files changed since the last reading, or at first.
  void Refresh();
  // Adds the sheets of a file the user opened, for as long as the program runs. False, with the
  // reason, when the file cannot be read or holds no templates.
  bool AddFile(const QString& path, QString& problem);

  const std::vector<TStockEntry>& Entries() const { return Items; }
  const std::vector<TStockChoice>& Choices() const { return ChoiceList; }
  const TStockEntry& EntryOf(const TStockChoice& choice) const { return Items[choice.Entry]; }
  // One line for each file skipped, naming it and saying why.
  const QStringList& Problems() const { return ProblemList; }
  int FileCount() const { return Files; }

  // The choices whose maker, part and description hold every word of the query (in any case),
  // on the paper and in the category given (empty: any), in catalogue order.
  std::vector<int> Find(const QString& query, const QString& paperId = QString(),
                        const QString& category = QString()) const;
  // The paper sizes the sheets use, the most used first; the categories in the database's order.
  QStringList PaperIds() const;
  QStringList CategoryIds() const;
  QString PaperName(const QString& id) const;
  QString CategoryName(const QString& id) const;

private:
  QStringList Signature() const;
  void Load();
  void ReadFile(const QString& path);
  void ResolveEquivalents();
  void FillPapers();
  void MakeChoices();

  QStringList Folders;
  QStringList Opened;
  QStringList LastSignature;
  bool Loaded = false;
  std::vector<TStockEntry> Items;
  std::vector<TStockChoice> ChoiceList;
  std::vector<TPaperSize> Papers;
  std::vector<TStockCategory> Categories;
  QStringList ProblemList;
  int Files = 0;
};

// The system's template folders, then the user's (~/.config/libglabels/templates, ~/.glabels).
QStringList DefaultStockFolders();
// The program-wide catalogue, refreshed.
TStockCatalogue& StockCatalogue();
// A catalogue of other folders from now on (tests); nothing is read until it is asked for.
void SetStockFolders(const QStringList& folders);
