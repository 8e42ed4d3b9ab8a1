#pragma once
// An import (merge) field: prints one field of the current record of the label's import file, a
// new record for each label. On screen it shows "Import Field" and its number. The file and how
// it is read are the label's (TObjectHost::ImportSettings), shared by all its import fields; the
// field keeps its number and, where the file has a heading, the heading's name.

#include "objects/TextObject.h"

class TImportObject : public TTextObject {
public:
  static constexpr uint16_t StreamId = 2017;
  bool ReadsImportData() const override { return true; }
  static constexpr uint16_t ImportMenuId = 104;

  explicit TImportObject(TObjectHost* host);
  // The text record, version 0 (not examined), FieldNumber.
  explicit TImportObject(TStream& s);
  void Store(TStream& s) override;

  int16_t FieldNumber = 0;  // 1 to 999; 0 until first defined
  // The heading's name of the column; empty: by number. A name the file's heading lacks (or a
  // file without a heading) falls back to the number, which is what the old reader prints.
  QString FieldName;

  // "Define Import File and Field Number" is the kind's "Change Text".
  bool Command(int id) override;
  // The field of the current import record; empty when the record has no such field.
  QString PrintedText(const TPrintContext& context) const override;

protected:
  // Text, then a zero and the name: the old reader's strings end at the zero, so it shows and
  // prints by number as before. Without a name, Text alone, byte for byte as it was.
  QString StoredText() const override;

private:
  // "DEFIMPORT". A new field (number 0) whose dialog is cancelled removes itself; an existing
  // one keeps its definition and the label's.
  void DefineImport();
};
