#pragma once
// "LABDEL": shows the definition chosen in the type combo box, read only; "&Delete" removes it
// (the first with that name) and writes the definition file. Whoever used it is re-pointed to
// the first remaining definition, or to none (stock/LabelTypes.h, DeleteLabelType).
//
//   TLabDelDialog(frame).ExecDialog();  // command 404; see stock/LabDialogs.h

#include "stock/LabModDialog.h"

class TLabDelDialog : public TLabModDialog {
public:
  explicit TLabDelDialog(QWidget* parent, const QString& templateName = "LABDEL");

  void SetupWindow() override;  // the units cannot be switched here
  void Ok() override;
};
