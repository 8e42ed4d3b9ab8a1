#pragma once
// "GRID" ("Define Grid"): the grid spacing of a label window, horizontal [101] and vertical
// [102] as decimal text of at most 8 characters, in inches [103] or millimetres [104]. The
// record is the window's grid settings; the dialog checks only that both are decimal numbers,
// the window judges whether the spacing is large enough.

#include "dialogs/CentredDialog.h"
#include "dialogs/GridSettings.h"

class TGridDialog : public TCentredDialog {
public:
  TGridDialog(QWidget* parent, const QString& templateName, TGridSettings* grid);
};
