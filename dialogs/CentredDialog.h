#pragma once
// The base of every dialog of the program: when it is set up it moves itself, keeping its size,
// to the centre of the main window (platform/MainWindow.h), or of the screen without one.

#include "platform/windows/Dialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class TCentredDialog : public TDialog {
public:
  using TDialog::TDialog;

  void SetupWindow() override;
  // Again, for a dialog whose setup changed its size afterwards.
  void Centre();
};

// The dialog's outer top-left corner: over the main window's outer rectangle with offsets
// (main size - dialog size) / 2 truncated toward zero, or centred on the screen without a main
// window; moved back to end at the screen's right or bottom edge when it would pass it;
// negative coordinates become 0.
QPoint CentredPosition(const QRect& mainRect, const QSize& dialogSize, const QSize& screenSize, bool hasMain);
