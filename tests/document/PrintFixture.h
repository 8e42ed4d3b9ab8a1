#pragma once
// The print fixtures of tests/print on a label window's canvas: for the tests of the window's
// Print and Print Preview commands and what they print.

#include "document/LabelFixture.h"

#include "print/PrintFixture.h"

// The label window on "Sheet 24", 800 x 600 pixels.
class TWindowLabel : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    UseLabelTypes(Sheet24());
    Window->LabelType = LabelTypeAt(0);
    Window->resize(800, 600);
    Canvas().Reposition();
  }

  using TLabelFixture::Canvas;
  const TLabelType& Type() const { return *Window->LabelType; }
  QWidget* JobOwner() { return Window.get(); }
};

class TPrintFixture : public TPrintFixtureOn<TWindowLabel> {};
class TPdfPrintFixture : public TPdfPrintFixtureOn<TWindowLabel> {};
