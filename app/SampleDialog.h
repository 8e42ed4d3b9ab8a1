#pragma once
// "SAMPLES": File, New from Sample's list of sample labels; OK takes the one selected.

#include "dialogs/CentredDialog.h"

class TListBox;

class TSampleDialog : public TCentredDialog {
public:
  explicit TSampleDialog(QWidget* parent);

  void SetupWindow() override;
  void Ok() override;
  // The sample chosen (an index of SampleLabels()); -1 until OK.
  int Chosen() const { return Choice; }

private:
  TListBox* List;
  int Choice = -1;
};
