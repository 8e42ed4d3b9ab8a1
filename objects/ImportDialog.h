#pragma once
// "DEFIMPORT" ("Import Field Definition"): an import field's number and the label's import
// settings. The file name [101] can be cleared [102] or chosen in the Open dialog [103]; "Point&
// Shoot" [112] lists the fields of the file's first record to pick the number from. The caller's
// record changes only on OK: whatever Browse or Point&Shoot did is gone after Cancel.

#include "dialogs/CentredDialog.h"
#include "import/ImportFile.h"

#include <QString>
#include <cstdint>

struct TImportSettings;

struct TImportTransfer {
  char FileName[128] = {};  // zero-terminated; empty: the file is asked for when printing
  char Field[4] = {};       // the field number as decimal text, 1 to 999
  char Separator[2] = {};
  char Quote[2] = {};
  uint16_t IgnoreFirstRecord = 0;
  uint16_t Ascii = 0;
  uint16_t Dbase = 0;
};
static_assert(sizeof(TImportTransfer) == 142);

// The record filled from the label's settings and a field number, and the settings taken back.
TImportTransfer ImportTransfer(const TImportSettings& settings, int fieldNumber);
// fileName is the dialog's (TImportDialog::FileName); an empty one leaves the label's name alone.
void TakeImportTransfer(const TImportTransfer& record, const QString& fileName, TImportSettings& settings);
// The record's field number; 0 when it is not a number.
int ImportFieldNumber(const TImportTransfer& record);
void SetImportFieldNumber(TImportTransfer& record, int number);
// The file fileName read as the record says.
TImportSource ImportSourceOf(const TImportTransfer& record, const QString& fileName);

// The numbers a field can have.
constexpr int ImportFieldMin = 1;
constexpr int ImportFieldMax = 999;

class TImportDialog : public TCentredDialog {
public:
  // fileName: the label's file name in full; the record holds no more than 127 characters of
  // it, and a long path must not be cut by merely looking at the dialog.
  TImportDialog(QWidget* parent, const QString& templateName, TImportTransfer* record,
                const QString& fileName = QString());

  void SetupWindow() override;

  void Ok() override;
  void OnCommand(int id, int notifyCode) override;

  // The file name box as it stood at OK, whole.
  const QString& FileName() const { return ChosenName; }

private:
  void Browse();
  void PointAndShoot();

  TImportTransfer* Caller;
  TImportTransfer Work;  // the dialog's own copy until OK
  QString FullName;
  QString ChosenName;
};
