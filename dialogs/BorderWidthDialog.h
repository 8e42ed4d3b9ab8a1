#pragma once
// "BORDWIDTH": the border width of a shape as text, 1 to 199 pixels.

#include "dialogs/CentredDialog.h"

#include <QString>

struct TBorderWidthRecord {
  char Width[8] = {};  // decimal, zero-terminated
};

QString BorderWidthText(const TBorderWidthRecord& record);
void SetBorderWidthText(TBorderWidthRecord& record, const QString& text);

class TBorderWidthDialog : public TCentredDialog {
public:
  TBorderWidthDialog(QWidget* parent, const QString& templateName, TBorderWidthRecord* record);
  // Closes only on a whole number from 1 to 199; otherwise says so and stays open.
  void Ok() override;

private:
  TBorderWidthRecord* Record;
};
