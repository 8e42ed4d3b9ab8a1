#pragma once
// "PRTABORT" ("Print"): shown while a job runs, not modal, so the job goes on behind it. It
// names the job, the printer and its port, shows the page and the stage, and its Cancel (or Esc)
// stops the job: no further label is drawn and the document is abandoned. It has no close
// button; the job closes it.

#include "dialogs/CentredDialog.h"
#include "print/PrintProgress.h"

class TLabAbortDialog : public TCentredDialog, public TPrintProgress {
public:
  TLabAbortDialog(const QString& title, const QString& deviceName, const QString& portName);

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;

  void Show() override;
  void Hide() override;
  void SetPageNumber(unsigned page) override;
  void SetStage(const QString& text) override;
  void LetEventsThrough() override;
  bool Aborted() const override { return UserAborted; }
  QWidget* DialogParent() const override;

private:
  QString Title;
  QString DeviceName;
  QString PortName;
  bool UserAborted = false;
};
