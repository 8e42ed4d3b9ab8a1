#pragma once
// "FIELDSELECT" ("Import File Field Selection"): the fields of the import file's first record in
// file order, the record's field number preselected; "Select" writes the chosen field's number
// into the record. A file that does not open as its kind leaves the list empty, with a message.

#include "dialogs/CentredDialog.h"

#include <QString>

class TListBox;
struct TImportTransfer;

class TFieldSelectDialog : public TCentredDialog {
public:
  // record: the "DEFIMPORT" record it reads the file's settings from and writes the number to;
  // fileName: the file, in full.
  TFieldSelectDialog(QWidget* parent, const QString& templateName, TImportTransfer* record, const QString& fileName);

  void SetupWindow() override;
  void Ok() override;
  void OnCommand(int id, int notifyCode) override;

private:
  TListBox* List;
  TImportTransfer* Record;
  QString FileName;
};
