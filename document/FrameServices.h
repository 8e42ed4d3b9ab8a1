#pragma once
// What the label windows, canvas and objects need of the main window, without knowing it:
// the status line, the speed bar and the untitled count. The main window installs itself;
// without one (tests, batch work) every call does nothing.

#include <QString>

class TFrameServices {
public:
  virtual ~TFrameServices() = default;
  virtual void SetStatusText(const QString& text) = 0;  // empty: the default line
  virtual void EnableButton(int command, bool enable) = 0;
  virtual int NextUntitledCount() = 0;  // 1 for the first label window, then 2, ...
  // True from the moment the main window starts to go: the rulers stop painting.
  virtual bool ShuttingDown() const { return false; }
  // The active label window shows its label at percent (the zoom box follows it).
  virtual void ZoomChanged(int percent) {}
  // The selection changed, or the selected objects moved or changed size: the properties
  // panel shows them again.
  virtual void SelectionChanged() {}
};

void SetFrameServices(TFrameServices* services);
TFrameServices* FrameServices();  // never null: a silent stand-in when none is installed
