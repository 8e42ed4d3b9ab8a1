#pragma once
// "LABSEL": shows the definition chosen in the type combo box, read only; "&Select" makes it
// CurrentLabelType (the first definition with that name; none when nothing matches).
//
//   CurrentLabelType = window's type;
//   if (TLabSelDialog(window).ExecDialog() == IDOK) ... CurrentLabelType is the choice;
// or SelectLabelType in stock/LabDialogs.h, which does both.

#include "stock/LabModDialog.h"

class TLabSelDialog : public TLabModDialog {
public:
  explicit TLabSelDialog(QWidget* parent, const QString& templateName = "LABSEL");

  void SetupWindow() override;  // the units cannot be switched here
  void Ok() override;

protected:
  // A stock taken from the catalogue is selected at once.
  void StockChosen(TLabelType& type) override;
};
