#pragma once
// "PRINTPREVIEW" ("Print Preview"): the sheets Print would produce, page by page and zoomable
// (Previous, Next, Zoom In, Zoom Out; also Page Up, Page Down, Ctrl++ and Ctrl+-). Print ends it
// with IDOK, so that its caller runs the real job; Close (Esc) with IDCANCEL.

#include "dialogs/CentredDialog.h"

class QLabel;
class QScrollArea;
class TPreviewTarget;

class TPrintPreviewDialog : public TCentredDialog {
public:
  TPrintPreviewDialog(QWidget* parent, const TPreviewTarget& pages);

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;

  int CurrentPage() const { return Page; }  // from 0
  int PageCount() const;
  double PixelsPerMm() const { return Zoom; }
  // "Page 2 of 3", with the copies of each sheet when there are several.
  QString PageText() const;
  void ShowPage(int index);
  void ZoomBy(double factor);

private:
  void Redraw();

  const TPreviewTarget& Pages;
  QScrollArea* Scroller = nullptr;
  QLabel* Sheet = nullptr;
  int Page = 0;
  double Zoom = 2.5;  // pixels per millimetre: an A4 sheet about 740 pixels high
};
