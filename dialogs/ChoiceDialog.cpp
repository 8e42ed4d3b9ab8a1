/*
 * Builds a dialog of check boxes and radio buttons from a table of choices: ChoiceTemplate lays
 * them out by group, and TChoiceDialog makes the controls and ties them to the record.
 */
#include "dialogs/ChoiceDialog.h"

namespace {

TControlSpec GroupOf(const QString& group, TChoices choices) {
  std::vector<TTemplateRow> rows;
  for (const TChoice& choice : choices) {
    // Choices keep their table order within the group; one whose group is named in no row gets no
    // place in the template.
    if (group != choice.Group) continue;
    rows.push_back(
        {choice.CheckBox ? Ctl::CheckBox(choice.Id, choice.Caption) : Ctl::RadioButton(choice.Id, choice.Caption)});
  }
  return Ctl::GroupBox(-1, group, std::move(rows));
}

}  // namespace

TDialogTemplate ChoiceTemplate(const QString& caption, TChoices choices,
                               const std::vector<std::vector<QString>>& rows) {
  TDialogTemplate made{caption, {}};
  for (const std::vector<QString>& groups : rows) {
    TTemplateRow row;
    for (const QString& group : groups) row.push_back(GroupOf(group, choices));
    made.Rows.push_back(std::move(row));
  }
  made.Rows.push_back({Ctl::DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok")),
                       Ctl::PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))});
  return made;
}

TChoiceDialog::TChoiceDialog(QWidget* parent, const QString& templateName, TChoices choices, uint16_t* record)
    : TCentredDialog(parent, templateName) {
  for (const TChoice& choice : choices) {
    if (choice.CheckBox)
      new TCheckBox(this, choice.Id);
    else
      new TRadioButton(this, choice.Id);
  }
  // The record holds one uint16_t per choice in table order, whatever order the groups are shown
  // in: five choices take 10 bytes.
  SetTransferBuffer(record, choices.size() * sizeof(uint16_t));
}
