#pragma once
// "PRINTWHAT" ("Print Options"): how many labels or pages, or until the data file runs out; the
// labels to skip on the first sheet; copies of each label and of each page; guide marks. The
// record is TPrintOptions, converted to a TPrintRequest at OK. "Until Data File Expires" is offered only to a label
// with import fields. "Printer Setup" opens the printer setup over this dialog, which stays open. When the label stock
// runs past the chosen printer's page the dialog says so (the user can still print).

#include "dialogs/CentredDialog.h"
#include "print/PrintOptions.h"
#include "print/PrintRequest.h"

class TLabPrinter;
class TLabelType;

class TPrintOptionsDialog : public TCentredDialog {
public:
  // The controls, in the order of the record's fields (tests drive them by these).
  static constexpr int CountEdit = 103;
  static constexpr int LabelsButton = 104;
  static constexpr int PagesButton = 105;
  static constexpr int UntilDataButton = 107;
  static constexpr int SkipEdit = 109;
  static constexpr int CopiesEdit = 110;
  static constexpr int PageCopiesEdit = 111;
  static constexpr int GuidesBox = 114;

  // printer and labelType may be null: no setup button action, no fit check.
  TPrintOptionsDialog(QWidget* parent, TPrintOptions* options, bool hasImport, TLabPrinter* printer,
                      const TLabelType* labelType);

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  // The edits' ranges, and a skip of less than a sheet.
  bool CanClose() override;

  // The text shown about the stock and the printer's page; empty when the stock fits.
  QString FitText() const;
  // "Printer calibration: ...", the calibration a job on the chosen printer gets.
  QString CalibrationText() const;
  // After OK: the record as the numbers the print job takes.
  TPrintRequest Request() const { return TPrintRequest::FromOptions(*Options); }

private:
  void ShowFit();
  void ShowCount();

  const TPrintOptions* Options;
  bool HasImport;
  TLabPrinter* Printer;
  const TLabelType* LabelType;
};
