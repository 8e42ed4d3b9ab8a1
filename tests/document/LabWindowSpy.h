#pragma once
// The main window's side of a label window, as the label window drives it: the speed bar's
// buttons, the status line and the shutting-down flag, recorded while the spy exists.

#include "document/FrameServices.h"

#include <map>

class TFrameSpyServices : public TFrameServices {
public:
  TFrameSpyServices() { SetFrameServices(this); }
  ~TFrameSpyServices() override { SetFrameServices(nullptr); }
  void SetStatusText(const QString& text) override { Status = text; }
  void EnableButton(int command, bool enable) override { Buttons[command] = enable; }
  int NextUntitledCount() override { return ++Untitled; }
  bool ShuttingDown() const override { return Closing; }

  // Unset buttons count as disabled.
  bool Enabled(int command) const {
    const auto found = Buttons.find(command);
    return found != Buttons.end() && found->second;
  }

  QString Status;
  std::map<int, bool> Buttons;
  int Untitled = 0;
  bool Closing = false;
};
