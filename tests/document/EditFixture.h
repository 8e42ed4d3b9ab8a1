#pragma once
// A label window being edited as a person edits it: the speed bar and status line recorded, the
// dialogs answered by a modal driver that must have been asked nothing it could not answer, and
// an empty clipboard to start with.

#include "document/LabWindowSpy.h"
#include "document/LabelFixture.h"
#include "platform/desktop/Clipboard.h"
#include "platform/windows/ModalDriver.h"

class TEditFixture : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    if (OpenClipboard()) {
      EmptyClipboard();
      CloseClipboard();
    }
  }
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TLabelFixture::TearDown();
  }

  TFrameSpyServices Frame;
  TModalDriver Driver;
};
