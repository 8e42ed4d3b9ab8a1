#pragma once
// "LABDEF": defines a new label type. Its fields and handlers are shared by the dialogs that
// modify, delete and select label types, which show an existing definition in the same fields.
//
//   TLabDefDialog(frame).ExecDialog();  // command 402; see stock/LabDialogs.h

#include "dialogs/CentredDialog.h"
#include "stock/StockPaper.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TComboBox;
class TDefaultEdit;
class TDecimalEdit;
class TEdit;
class TLabelType;
class TRadioButton;
class TSheetView;
struct TStockEntry;

class TLabDefDialog : public TCentredDialog {
public:
  explicit TLabDefDialog(QWidget* parent, const QString& templateName = "LABDEF");
  ~TLabDefDialog() override;

  void SetupWindow() override;
  void OnCommand(int id, int notifyCode) override;
  // The controls' checks, then every enabled measurement must fit the stored format, and the
  // label's width and height must be more than 0.
  bool CanClose() override;
  // Define: append the definition shown and write the definition file.
  void Ok() override;

  // True: show the definition selected by name (SelectedName); false: switch the units of the
  // measurements shown.
  virtual void RefreshFields(bool fromType);

  bool MetricShown() const { return Metric; }
  // The drawing of the sheet the values shown make.
  TSheetView* Sheet() const { return SheetView; }

protected:
  // A stock taken from the catalogue (Catalogue...): it is defined already, so the dialog ends.
  virtual void StockChosen(TLabelType& type);
  // The name whose definition RefreshFields(true) shows; none here.
  virtual QString SelectedName() const { return QString(); }
  // A new definition named name from the values shown.
  std::unique_ptr<TLabelType> TypeFromFields(const QString& name) const;
  bool MillimetresOn() const;
  QString NotesText() const;
  // The paper chosen; false when its text names none.
  bool PaperChosen(std::optional<TStockPaper>& paper) const;
  // Keeps the paper chosen for the stock of that name.
  void SavePaper(const QString& name) const;

  // Owned by the dialog, as every control.
  TEdit* NameEdit;
  TDefaultEdit* LabelsAcrossEdit;
  TDefaultEdit* LabelsDownEdit;
  std::array<TDecimalEdit*, 6> MeasurementEdits;  // width, height, top, left, horizontal, vertical
  TEdit* NotesEdit;
  TRadioButton* MillimetresButton;
  TRadioButton* InchesButton;
  TComboBox* PaperCombo;
  bool Metric = true;  // the measurements shown are millimetres
  TSheetView* SheetView = nullptr;
  std::unique_ptr<TStockEntry> Drawn;  // what SheetView shows

private:
  void ChooseFromCatalogue();
  void ShowType(const TLabelType& type);
  void SwitchUnits();
  void DrawSheet();
  static bool Refuse(TDecimalEdit* edit, const std::function<void()>& tell);
};
