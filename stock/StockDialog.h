#pragma once
// "LABCAT", the stock catalogue: find a label sheet by maker, part number or description, narrow
// by paper size and category, see the sheet drawn, and take it. OK adds the chosen stock to the
// definition file, unless a definition of that name is there already, and makes it Chosen().
//
//   if (TLabelType* type = RunStockCatalogue(this)) ... select it

#include "dialogs/CentredDialog.h"

#include <vector>

class QListWidget;
class TComboBox;
class TEdit;
class TLabelType;
class TListBox;
class TSheetView;
class TStatic;
class TStockCatalogue;
struct TStockChoice;

namespace StockId {
constexpr int Search = 701;
constexpr int Paper = 702;
constexpr int Category = 703;
constexpr int List = 704;
constexpr int Sheet = 705;  // the group box the drawing sits in
constexpr int Details = 706;
constexpr int Status = 707;
constexpr int Open = 708;
}  // namespace StockId

class TStockDialog : public TCentredDialog {
public:
  explicit TStockDialog(QWidget* parent);

  // Reads the catalogue when this is its first use, then lists every stock.
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  void Ok() override;

  // The definition taken: added, or the one already there by that name; none before OK.
  TLabelType* Chosen() const { return Result; }
  // What the list shows, row by row: indices into the catalogue's choices.
  const std::vector<int>& Listed() const { return Shown; }
  TSheetView* Sheet() const { return SheetView; }

private:
  void FillFilters();
  void Refilter();
  void ShowChoice();
  void ShowStatus();
  void OpenTemplateFile();
  void SelectFirstOf(const QString& file);
  const TStockChoice* Current() const;
  QListWidget* ListWidget() const;

  TEdit* SearchEdit;
  TComboBox* PaperCombo;
  TComboBox* CategoryCombo;
  TListBox* List;
  TStatic* Details;
  TStatic* Status;
  TSheetView* SheetView = nullptr;
  TStockCatalogue* Catalogue = nullptr;
  QStringList PaperIds;  // per combo entry; the first, empty, is any
  QStringList CategoryIds;
  std::vector<int> Shown;
  bool Filling = false;
  TLabelType* Result = nullptr;
};

// The catalogue run modally: the definition taken, or none when cancelled.
TLabelType* RunStockCatalogue(QWidget* parent);
