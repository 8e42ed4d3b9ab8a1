#pragma once
// "PRINTWHAT" ("Print Options"): how many labels or pages, or until the data file runs out; the
// labels to skip on the first sheet; copies of each label and of each page; guide marks. The
// record is TPrintOptions. "Until Data File Expires" is offered only to a label with import
// fields. "Printer Setup" opens the printer setup over this dialog, which stays open. When the
// label stock runs past the chosen printer's page the dialog says so (the user can still print).

#include "dialogs/CentredDialog.h"
#include "print/PrintOptions.h"

class TLabPrinter;
class TLabelType;

class TPrintOptionsDialog : public TCentredDialog {
public:
  // printer and labelType may be null: no setup button action, no fit check.
  TPrintOptionsDialog(QWidget* parent, TPrintOptions* options, bool hasImport, TLabPrinter* printer,
                      const TLabelType* labelType);

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;

  // The text shown about the stock and the printer's page; empty when the stock fits.
  QString FitText() const;

private:
  void ShowFit();
  void ShowCount();

  bool HasImport;
  TLabPrinter* Printer;
  const TLabelType* LabelType;
};
