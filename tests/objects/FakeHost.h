#pragma once
// A stand-in for the canvas for object tests: it holds the objects as its children, answers what
// they ask of a host and records what they tell it.

#include "dialogs/GridSettings.h"
#include "import/ImportSettings.h"
#include "objects/LabObjWindow.h"
#include "objects/ObjectHost.h"
#include "objects/ObjectKinds.h"
#include "objects/TextObject.h"
#include "objects/TextStyle.h"
#include "platform/windows/WindowsObject.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class TFakeHost : public TWindowsObject, public TObjectHost {
public:
  TFakeHost() {
    Attr.W = 242;
    Attr.H = 146;
    MakeWindow();
  }
  ~TFakeHost() override {
    while (TWindowsObject* child = ChildAt(ChildCount() - 1))
      if (!RemoveChild(child) && IndexOfChild(child) >= 0) break;
  }

  TWindowsObject* HostWindow() override { return this; }
  bool InLabelWindow() const override { return true; }
  void SelectObject(TLabObjWindow* obj) override {
    if (Selected && Selected != obj) Selected->ShowFrame(false);
    Selected = obj;
    if (obj) obj->ShowFrame(true);
  }
  void ForgetObject(TLabObjWindow* obj) override {
    if (Selected == obj) Selected = nullptr;
  }
  void SetModified() override { Modified = true; }
  QSize LabelClientSize() const override { return QSize(Attr.W - 2, Attr.H - 2); }
  QSize LabelOuterSize() const override { return QSize(Attr.W, Attr.H); }
  QWidget* OwnerWidget() const override { return Owner.get(); }
  const TGridSettings* SnapGrid() const override { return Snapping ? &Grid : nullptr; }
  void ObjectMoved() override { ++Moves; }
  TImportSettings& ImportSettings() override { return Import; }
  QString LabelFileName() const override { return FileName; }

  // The label's outer size in pixels, its one-pixel border included, as the canvas has it.
  void SetLabelSize(int w, int h) {
    Attr.W = int16_t(w);
    Attr.H = int16_t(h);
  }

  TLabObjWindow* Selected = nullptr;
  bool Modified = false;
  bool Snapping = false;
  TGridSettings Grid;
  TImportSettings Import;
  int Moves = 0;
  QString FileName;
  std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
};

// Objects added to a fake host as the Objects menu adds them: made, set up and selected.
class TObjectFixture : public ::testing::Test {
protected:
  // New text starts in the style a label window gives it when it is set up.
  void SetUp() override {
    RegisterObjectKinds();
    ResetDefaultTextStyle();
  }

  template <class T>
  T* Add() {
    auto* obj = new T(&Host);
    obj->MakeWindow();
    Host.SelectObject(obj);
    Host.Modified = false;
    return obj;
  }

  TFakeHost Host;
};

// A text kind as a label file holds it, set up on the host: its text given, no dialog asked.
template <class T>
T* PlacedText(TFakeHost& host, const QString& text) {
  auto* obj = new T(&host);
  obj->IsNew = false;
  obj->Text = text;
  obj->MakeWindow();
  return obj;
}
