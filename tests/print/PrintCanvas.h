#pragma once
// A label without a window for the print tests: a canvas object that holds the label objects as
// its children and answers what they ask of their host, as the document's canvas does when no
// label window shows it (the command-line print). The print engine sees only its children.

#include "import/ImportSettings.h"
#include "objects/LabObjWindow.h"
#include "objects/ObjectHost.h"
#include "platform/windows/WindowsObject.h"

#include <QSize>

class TPrintCanvas : public TWindowsObject, public TObjectHost {
public:
  // outer: the label's size on screen in pixels, its one-pixel border included.
  explicit TPrintCanvas(QSize outer) {
    Attr.W = int16_t(outer.width());
    Attr.H = int16_t(outer.height());
    MakeWindow();
  }
  ~TPrintCanvas() override {
    while (TWindowsObject* child = ChildAt(ChildCount() - 1))
      if (!RemoveChild(child) && IndexOfChild(child) >= 0) break;
  }

  TWindowsObject* HostWindow() override { return this; }
  bool InLabelWindow() const override { return true; }
  void SelectObject(TLabObjWindow*) override {}
  void ForgetObject(TLabObjWindow*) override {}
  void SetModified() override { Modified = true; }
  QSize LabelClientSize() const override { return QSize(Attr.W - 2, Attr.H - 2); }
  QSize LabelOuterSize() const override { return QSize(Attr.W, Attr.H); }
  QWidget* OwnerWidget() const override { return nullptr; }
  const TGridSettings* SnapGrid() const override { return nullptr; }
  void ObjectMoved() override {}
  TImportSettings& ImportSettings() override { return Import; }

  // Objects made with this as their host are its children already: set up, then placed.
  void AddObject(TLabObjWindow* obj) { obj->MakeWindow(); }
  void DeselectAll() {}

  TImportSettings Import;
  bool Modified = false;
};
