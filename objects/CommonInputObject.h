#pragma once
// A common input field: its text is the field's identifier, shown on the label in the editor;
// a print run asks once for the value of every common field (the rows captioned with the
// identifiers) and prints that value on every label of the run. The value is never saved.

#include "objects/TextObject.h"

class TCommonInputObject : public TTextObject {
public:
  static constexpr uint16_t StreamId = 2008;
  static constexpr uint16_t CommonMenuId = 109;

  // "Common Input Field", named in "COMMNAME" at once.
  explicit TCommonInputObject(TObjectHost* host);
  // The text record only: nothing of the field's own is stored.
  explicit TCommonInputObject(TStream& s);

  // The value typed for the current run; null outside printing.
  QString Value;

  void AddCommonName(QStringList& names) override;
  void TakeCommonValue(QStringList& values) override;

  // The value in place of the identifier; no value prints only the background.
  QString PrintedText(const TPrintContext& context) const override { return Value; }

protected:
  void AddName(QStringList& names) const;
  void TakeValue(QStringList& values);
};
