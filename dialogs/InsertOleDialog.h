#pragma once
// "INSERTOLE" ("Insert OLE Object"): the kinds of document an application of this desktop
// edits (not only shows), each once by description, sorted; "Ok" (or a double click) gives the
// chosen kind's class, its MIME type, to the caller, who then makes a new object of it. Nothing chosen, Ok
// does nothing. No transfer record.

#include "dialogs/CentredDialog.h"
#include "platform/desktop/OleClassList.h"

#include <QString>
#include <memory>

class TListBox;

class TInsertOleDialog : public TCentredDialog {
public:
  // className is set to the empty string now, and to the chosen class on Ok.
  TInsertOleDialog(QWidget* parent, const QString& templateName, QString* className);
  ~TInsertOleDialog() override;

  void SetupWindow() override;
  void Ok() override;
  void OnCommand(int id, int notifyCode) override;

private:
  TListBox* List;
  QString* ClassName;
  std::unique_ptr<TOleClassList> Classes;
};
