#pragma once
// The base of the text kinds that write their own text in a style chosen in a dialog: dates,
// times and serial numbers. Their text is not typed: "Change Text" does nothing, so a new one
// opens no dialog and is only fitted to its text. The style command and a double click run the
// kind's style dialog on its style record; the text is then made again, after Cancel too.

#include "dialogs/ChoiceDialog.h"
#include "objects/TextObject.h"

class TStyledField : public TTextObject {
public:
  // Text made anew from the style; step counts a serial number on (the others take none). False
  // when no value could be made (a serial number with no further number).
  virtual bool UpdateValue(int step) = 0;

  bool Command(int id) override;
  void EditAction() override;

protected:
  TStyledField(TObjectHost* host, const char* description, uint16_t menuId, int styleCommand);
  TStyledField(TStream& s, uint16_t menuId, int styleCommand);

  // The kind's dialog on its style record; the dialog's result.
  virtual int ExecStyleDialog() = 0;

  // The kind's own part of the record: version 0 (not examined when read), then one word per
  // choice, each named by its control's caption.
  static void ReadChoices(TStream& s, const char* typeName, TChoices choices, uint16_t* words);
  static void WriteChoices(TStream& s, TChoices choices, const uint16_t* words);

private:
  void ChangeStyle();

  int StyleCommand;
};
