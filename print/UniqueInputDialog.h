#pragma once
// "UNIQUEI": the values of the unique input fields, asked before every printed label. The rows
// are those of "COMMONI"; above them the label and the page it is asked for, each "%8d".

#include "print/CommonInputDialog.h"

class TUniqueInputDialog : public TCommonInputDialog {
public:
  static constexpr int NumberLength = 8;

  TUniqueInputDialog(QWidget* parent, const QString& templateName, QStringList& buffer, int labelNumber,
                     int pageNumber);

  void SetupWindow() override;

  int LabelNumber;
  int PageNumber;

private:
  TStatic* LabelText;
  TStatic* PageText;
};

// Runs "UNIQUEI" over the names; IDOK with the values in their place, or IDCANCEL.
int ExecUniqueInputDialog(QWidget* parent, QStringList& buffer, int labelNumber, int pageNumber);
