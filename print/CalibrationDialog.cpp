/*
 * Lets the user print a calibration sheet, type the corrections measured on it and store them
 * under the current printer's name. SetupWindow and an accepted printer setup both go through
 * ShowPrinter, which fills the four fields from the stored calibration. Saving runs the other way:
 * Ok asks CanClose, which checks the text field by field, and Shown then turns the same fields
 * into the record that is stored.
 */
#include "print/CalibrationDialog.h"

#include "platform/windows/Edit.h"
#include "platform/windows/MessageBox.h"
#include "print/CalibrationSheet.h"
#include "print/LabPrinter.h"

#include <QPrinter>
#include <cmath>

namespace {

constexpr int PrinterText = 101;
// Four ids in a row: across, down, scale across, scale down. The template, the constructor,
// ShowPrinter and Shown all rely on this order.
constexpr int FirstValue = 102;  // 102 to 105
constexpr int SheetButton = 106;
constexpr int SetupButton = 107;

TDialogTemplate CalibrationTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Calibrate Printer"),
      {{LText("", PrinterText).Spanning(2)},
       {LText(QT_TRANSLATE_NOOP(
                  "Dialog",
                  "Print the calibration sheet, measure where its cross and scales came out, and type how far\n"
                  "everything must move (right and down are positive) and how much it must stretch."))
            .Spanning(2)},
       {GroupBox(108, QT_TRANSLATE_NOOP("Dialog", "Move"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "&Across (mm):")), Edit(FirstValue)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "&Down (mm):")), Edit(FirstValue + 1)}}),
        GroupBox(109, QT_TRANSLATE_NOOP("Dialog", "Scale"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "A&cross (%):")), Edit(FirstValue + 2)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "D&own (%):")), Edit(FirstValue + 3)}})},
       {PushButton(SheetButton, QT_TRANSLATE_NOOP("Dialog", "&Print Calibration Sheet")),
        PushButton(SetupButton, QT_TRANSLATE_NOOP("Dialog", "Printer &Setup")),
        DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Save")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration Registration("CALIBRATE", CalibrationTemplate);

// Six significant digits, so 1.2345678 shows as 1.23457, and saving the untouched field stores the
// rounded value.
QString Number(double v) { return QString::number(v, 'g', 6); }

bool ValueOf(const QString& text, double& value) {
  bool ok = false;
  value = QString(text).replace(',', '.').trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

}  // namespace

TCalibrationDialog::TCalibrationDialog(QWidget* parent, TLabPrinter& printer, const TLabelType* stock)
    : TCentredDialog(parent, QStringLiteral("CALIBRATE")), Printer(printer), Stock(stock) {
  for (int i = 0; i < 4; ++i) Values[size_t(i)] = new TEdit(this, FirstValue + i, 12);
}

void TCalibrationDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  ShowPrinter();
}

void TCalibrationDialog::ShowPrinter() {
  const QPrinter& printer = Printer.Printer();
  const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
  SetDlgItemText(PrinterText, pdf ? QStringLiteral("Printer: a PDF file (PDF files are never calibrated)")
                                  : QStringLiteral("Printer: %1").arg(printer.printerName()));
  const TPrinterCalibration now =
      StoredCalibration(pdf ? QString() : printer.printerName()).value_or(TPrinterCalibration{});
  const double values[4] = {now.OffsetAcross, now.OffsetDown, now.ScaleAcross, now.ScaleDown};
  for (int i = 0; i < 4; ++i) Values[size_t(i)]->SetText(Number(values[i]));
  // Calibrations are kept by printer name, so there is nothing to save for a PDF file; the button
  // comes back when a printer is chosen in the setup.
  EnableDlgItem(IDOK, !pdf);
}

void TCalibrationDialog::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && id == SheetButton) return PrintSheet();
  if (notifyCode == BN_CLICKED && id == SetupButton) {
    // The stored values of the printer now chosen replace whatever was typed; when Setup returns
    // false the fields stay as they are.
    if (Printer.Setup(this)) ShowPrinter();
    return;
  }
  TCentredDialog::OnCommand(id, notifyCode);
}

void TCalibrationDialog::PrintSheet() {
  QString error;
  if (!PrintCalibrationSheet(Printer.Printer(), Stock, error))
    MessageBox(this, error, QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND);
}

TPrinterCalibration TCalibrationDialog::Shown() const {
  TPrinterCalibration c;
  double* fields[4] = {&c.OffsetAcross, &c.OffsetDown, &c.ScaleAcross, &c.ScaleDown};
  // The result is ignored, so text that is no number gives 0 here. CanClose therefore checks all
  // four fields before it calls Shown.
  for (int i = 0; i < 4; ++i) ValueOf(Values[size_t(i)]->GetText(), *fields[i]);
  return c;
}

bool TCalibrationDialog::CanClose() {
  for (TEdit* edit : Values) {
    double value = 0;
    if (ValueOf(edit->GetText(), value)) continue;
    edit->SetFocus();
    MessageBox(this, QT_TRANSLATE_NOOP("Message", "Type a number, such as 1.5 or -0.7."),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  // Reached only when all four fields hold numbers, so the range check never judges a 0 that
  // stands for bad text.
  if (Shown().Plausible()) return TCentredDialog::CanClose();
  MessageBox(
      this,
      QT_TRANSLATE_NOOP("Message",
                        "A printer is seldom off by more than 50 mm or outside 90 to 110 %: check what you measured."),
      QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONEXCLAMATION | MB_OK);
  return false;
}

void TCalibrationDialog::Ok() {
  if (!CanClose()) return;
  // The name is read at this moment, so the values go to the printer chosen last.
  StoreCalibration(Printer.Printer().printerName(), Shown());
  CloseDialog(IDOK);
}
