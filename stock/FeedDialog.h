#pragma once
// "FEED" (Labels, Label Printer Feed): how a label type comes off its printer: whole sheets, one
// label per page from a roll, or continuous tape cut at the label's length or after its
// content; and whether the printer feeds the label sideways. Saved beside the definition file.
//
//   TFeedDialog(frame).ExecDialog();

#include "dialogs/CentredDialog.h"
#include "stock/StockFeed.h"

class TCheckBox;
class TComboBox;
class TRadioButton;

class TFeedDialog : public TCentredDialog {
public:
  explicit TFeedDialog(QWidget* parent);

  // Lists every definition, the current one chosen, and shows its feed.
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  void Ok() override;

  enum Id { TypeCombo = 101, Sheets = 102, Roll = 103, FixedTape = 104, AutoTape = 105, Sideways = 106 };

private:
  void ShowFeed(const TStockFeed& feed);
  TStockFeed ChosenFeed() const;
  void EnableSideways();

  TComboBox* Types;
  TRadioButton* Kinds[4];
  TCheckBox* SidewaysBox;
};
