#pragma once
// "LABMOD": shows the definition chosen in the type combo box and replaces it with the values
// edited. The dialogs that delete and select a label type build on it.
//
//   TLabModDialog(frame).ExecDialog();  // command 403; see stock/LabDialogs.h

#include "stock/LabDefDialog.h"

class TComboBox;

class TLabModDialog : public TLabDefDialog {
public:
  explicit TLabModDialog(QWidget* parent, const QString& templateName = "LABMOD");

  // Lists every definition, selects the one CurrentLabelType names (the first definition when
  // there is no current one) and shows it.
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  // Modify: the first definition with the chosen name is replaced (and kept alive for those
  // still using it); the definition file is written either way.
  void Ok() override;

protected:
  QString SelectedName() const override;
  // The first definition in collection order with the chosen name; none when nothing matches.
  TLabelType* SelectedType() const;
  // For the dialogs that only show a definition.
  void DisableUnits();

  TComboBox* TypeCombo;
};
