#pragma once
// "ABOUTR": the program's name and release, its icon and a few lines about it; "Ok" closes it.

#include "dialogs/CentredDialog.h"

class TAboutDialog : public TCentredDialog {
public:
  static constexpr int IconId = 100;

  explicit TAboutDialog(QWidget* parent);

  // Puts the program icon into its place, then centres the dialog over the main window.
  void SetupWindow() override;
};
