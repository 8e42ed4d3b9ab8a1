#pragma once
// "COMMONI": the values of the common input fields, asked once when a print run starts. Up to
// nine rows, one per name of the list in the order given, captioned with that name; the list
// ends at its first empty name, and the rows past it are hidden. OK replaces the names by the
// values typed, row by row (at most 127 characters each); Cancel leaves the list empty.

#include "dialogs/CentredDialog.h"

#include <QStringList>
#include <array>

class TEdit;
class TStatic;

class TCommonInputDialog : public TCentredDialog {
public:
  static constexpr int Rows = 9;
  static constexpr int CaptionLength = 64;  // 63 characters of a name are shown
  static constexpr int ValueLength = 128;   // 127 characters typed

  TCommonInputDialog(QWidget* parent, const QString& templateName, QStringList& buffer);

  void SetupWindow() override;
  void Ok() override;

  // The rows in use.
  int ShownCount() const { return Shown; }

protected:
  QStringList& Buffer;

private:
  void ShowRows();

  std::array<TStatic*, Rows> Captions{};
  std::array<TEdit*, Rows> Edits{};
  int Shown = 0;
};

// The rows of a template: number [400+n], caption [200+n], edit [300+n].
std::vector<TTemplateRow> InputRows();

// Runs "COMMONI" over the names; IDOK with the values in their place, or IDCANCEL.
int ExecCommonInputDialog(QWidget* parent, QStringList& buffer);
