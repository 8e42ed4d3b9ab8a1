#pragma once
// An edit with an initial text, shown when the dialog is set up (a transfer record copied in
// afterwards replaces it), and a range check of 16-bit bounds.

#include "platform/windows/Edit.h"

#include <cstdint>

class TDefaultEdit : public TEdit {
public:
  TDefaultEdit(TDialog* parent, int id, int textLength, const QString& initialText, int16_t minimum, int16_t maximum);
  void SetupWindow() override;
  const QString& InitialText() const { return Initial; }

private:
  QString Initial;  // up to 80 characters
};
