#pragma once
// A dialog of choices only: radio buttons and check boxes in group boxes, whose record is one
// word per control, 1 on and 0 off, in the order of the controls ("DATE", "TIME").

#include "dialogs/CentredDialog.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

struct TChoice {
  int Id;
  const char* Caption;
  const char* Group;  // the group box it sits in
  bool CheckBox;      // else a radio button, one of its group
};
using TChoices = std::span<const TChoice>;

// The record: one word per control, chosen when not 0 (as the dialog shows it).
template <int N>
struct TChoiceWords {
  uint16_t Word[N] = {};

  bool Chosen(int choice) const { return Word[choice] != 0; }
  // The text of the last chosen of these, or otherwise when none is chosen: the choices are
  // examined in turn and the last one wins.
  QString LastChosen(const QString& otherwise, std::initializer_list<std::pair<int, QString>> texts) const {
    QString text = otherwise;
    for (const auto& [choice, given] : texts)
      if (Chosen(choice)) text = given;
    return text;
  }
};

// The group boxes in rows of group names, each box holding its choices one below the other, then
// "Ok" and "Cancel".
TDialogTemplate ChoiceTemplate(const QString& caption, TChoices choices, const std::vector<std::vector<QString>>& rows);

class TChoiceDialog : public TCentredDialog {
public:
  // record: choices.size() words.
  TChoiceDialog(QWidget* parent, const QString& templateName, TChoices choices, uint16_t* record);
};
