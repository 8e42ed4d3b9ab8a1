#pragma once
// A dialog of choices only: radio buttons and check boxes in group boxes, whose record is one
// word per control, 1 on and 0 off, in the order of the controls ("DATE", "TIME").

#include "dialogs/CentredDialog.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

struct TChoice {
  int Id;
  const char* Caption;
  const char* Group;  // the group box it sits in
  bool CheckBox;      // else a radio button, one of its group
};
using TChoices = std::span<const TChoice>;

// The group boxes in rows of group names, each box holding its choices one below the other, then
// "Ok" and "Cancel".
TDialogTemplate ChoiceTemplate(const QString& caption, TChoices choices, const std::vector<std::vector<QString>>& rows);

class TChoiceDialog : public TCentredDialog {
public:
  // record: choices.size() words.
  TChoiceDialog(QWidget* parent, const QString& templateName, TChoices choices, uint16_t* record);
};
