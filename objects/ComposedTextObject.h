#pragma once
// Composed text: ordinary text with fields of the current record inside it, "Dear ${Name}," or
// "${Street} ${No}". A field is named by its column's heading or by its number ("${3}"). On
// screen the text shows as typed; printed, each field is its value, and a line whose fields are
// all empty and that holds nothing else but spaces is left out, so an empty field leaves no
// blank line.

#include "objects/TextObject.h"

class TComposedTextObject : public TTextObject {
public:
  static constexpr uint16_t StreamId = 2103;
  bool ReadsImportData() const override { return true; }

  explicit TComposedTextObject(TObjectHost* host);
  // The text record, then version 0 (not examined).
  explicit TComposedTextObject(TStream& s);
  void Store(TStream& s) override;

  QString PrintedText(const TPrintContext& context) const override;
};

// text with its fields filled from context, lines as above.
QString ComposeText(const QString& text, const TPrintContext& context);
