/*
 * Puts a style dialog in place of text editing: Command picks out the style command and leaves
 * other ids to TTextObject, and ChangeStyle runs the dialog and remakes the text.
 */
#include "objects/StyledField.h"

TStyledField::TStyledField(TObjectHost* host, const char* description, uint16_t menuId, int styleCommand)
    : TTextObject(host), StyleCommand(styleCommand) {
  Description = description;
  MenuId = menuId;
}

TStyledField::TStyledField(TStream& s, uint16_t menuId, int styleCommand) : TTextObject(s), StyleCommand(styleCommand) {
  MenuId = menuId;
}

bool TStyledField::Command(int id) {
  // Taken without touching DialogResult, which TTextObject::SetupWindow has set to IDOK, so a new
  // field is not closed as cancelled.
  if (id == cmChangeText) return true;
  if (id != StyleCommand) return TTextObject::Command(id);
  ChangeStyle();
  return true;
}

void TStyledField::EditAction() { Command(StyleCommand); }

void TStyledField::ChangeStyle() {
  const std::weak_ptr<void> alive = LifeToken();
  ExecStyleDialog();
  // The object may be destroyed while the dialog is open; no member may be touched after that.
  if (alive.expired()) return;
  UpdateValue(0);
  Refresh();
}

void TStyledField::ReadChoices(TStream& s, const char* typeName, TChoices choices, uint16_t* words) {
  TStreamLevel level(s, typeName);
  s.ReadInt("version");
  for (size_t i = 0; i < choices.size(); ++i) words[i] = s.ReadWord(choices[i].Caption);
}

void TStyledField::WriteChoices(TStream& s, TChoices choices, const uint16_t* words) {
  s.WriteInt(0);
  for (size_t i = 0; i < choices.size(); ++i) s.WriteWord(words[i]);
}
