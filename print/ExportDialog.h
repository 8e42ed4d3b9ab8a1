#pragma once
// "EXPORT": how File, Export writes its pictures: one per label or one per sheet, and the
// resolution of PNG pictures (36 to 2400 dots per inch).

#include "dialogs/CentredDialog.h"

#include <cstdint>

struct TExportRecord {
  uint16_t PerLabel = 1;  // radio button [101]
  uint16_t PerSheet = 0;  // radio button [102]
  char Dpi[8] = "300";    // edit [103], decimal, zero-terminated
};

class TExportDialog : public TCentredDialog {
public:
  TExportDialog(QWidget* parent, TExportRecord* record);
};
