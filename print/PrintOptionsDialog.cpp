/*
 * Asks how many labels or pages to print, the copies, the skipped positions and the guide marks,
 * and shows how the label suits the paper. The controls exchange their values with the caller's
 * TPrintOptions record. ShowCount follows the radio buttons, while ShowFit refreshes both notes at
 * the start and after a printer setup. CanClose holds the dialog open while the skip count does
 * not suit the sheet.
 */
#include "print/PrintOptionsDialog.h"
#include <QCoreApplication>

#include "dialogs/DefaultEdit.h"
#include "platform/windows/MessageBox.h"
#include "print/LabPrinter.h"
#include "print/PagePlan.h"
#include "print/PrinterCalibration.h"
#include "print/SheetLayout.h"
#include "stock/LabelType.h"

#include <QLabel>
#include <QPageLayout>
#include <QPrinter>

namespace {

constexpr int GenerateGroup = 102;
constexpr int CopiesGroup = 106;
constexpr int SkipGroup = 108;
constexpr int GuidesGroup = 113;
constexpr int SetupButton = 112;
constexpr int FitNote = 115;
constexpr int CalibrationNote = 116;
using D = TPrintOptionsDialog;

// QT_TRANSLATE_NOOP only marks these texts for the translation files; they are still untranslated
// here. The two notes start empty and are filled by ShowFit.
TDialogTemplate OptionsTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Print Options"),
      {{GroupBox(
            GenerateGroup, QT_TRANSLATE_NOOP("Dialog", "Generate"),
            {{LText(QT_TRANSLATE_NOOP("Dialog", "&Count:")), Edit(D::CountEdit)},
             {RadioButton(D::LabelsButton, QT_TRANSLATE_NOOP("Dialog", "Labels")).Spanning(2)},
             {RadioButton(D::PagesButton, QT_TRANSLATE_NOOP("Dialog", "Pages")).Spanning(2)},
             {RadioButton(D::UntilDataButton, QT_TRANSLATE_NOOP("Dialog", "Until Data File Expires")).Spanning(2)}}),
        GroupBox(CopiesGroup, QT_TRANSLATE_NOOP("Dialog", "Copies"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "Of each &label:")), Edit(D::CopiesEdit)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Of each p&age:")), Edit(D::PageCopiesEdit)}})},
       {GroupBox(SkipGroup, QT_TRANSLATE_NOOP("Dialog", "Skip on first page"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "&Positions:")), Edit(D::SkipEdit)}}),
        GroupBox(GuidesGroup, QT_TRANSLATE_NOOP("Dialog", "Guides"),
                 {{CheckBox(D::GuidesBox, QT_TRANSLATE_NOOP("Dialog", "Print Label Edge Guide Marks"))}})},
       {LText("", FitNote, Hidden).Spanning(2)},
       {LText("", CalibrationNote).Spanning(2)},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Print")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel")),
        PushButton(SetupButton, QT_TRANSLATE_NOOP("Dialog", "Printer Setup"))}}};
}

// The constructor asks for the template by this name, so the two strings have to match.
const TDialogTemplateRegistration OptionsRegistration("PRINTWHAT", OptionsTemplate);

}  // namespace

TPrintOptionsDialog::TPrintOptionsDialog(QWidget* parent, TPrintOptions* options, bool hasImport, TLabPrinter* printer,
                                         const TLabelType* labelType)
    : TCentredDialog(parent, QStringLiteral("PRINTWHAT")), Options(options), HasImport(hasImport), Printer(printer),
      LabelType(labelType) {
  // The controls are created in the order of the record's fields, not as they appear on screen,
  // where the copies stand before the skip count. A new control needs its field at the same place
  // in TPrintOptions.
  new TDefaultEdit(this, CountEdit, int(sizeof options->GenerateCount), "1", 1, 999);
  new TRadioButton(this, LabelsButton);
  new TRadioButton(this, PagesButton);
  new TRadioButton(this, UntilDataButton);
  new TDefaultEdit(this, SkipEdit, int(sizeof options->SkipCount), "0", 0, 99);
  new TDefaultEdit(this, CopiesEdit, int(sizeof options->CopiesPerLabel), "1", 1, 99);
  new TDefaultEdit(this, PageCopiesEdit, int(sizeof options->CopiesPerPage), "1", 1, 99);
  new TCheckBox(this, GuidesBox);
  // The record belongs to the caller and has to outlive the dialog.
  SetTransferBuffer(options);
}

void TPrintOptionsDialog::SetupWindow() {
  if (auto* note = qobject_cast<QLabel*>(GetDlgItem(FitNote))) {
    note->setWordWrap(true);
    // ShowFit works out the note's height from this width, so it is fixed first: an average
    // character of 7 pixels gives 448.
    note->setFixedWidth(note->fontMetrics().averageCharWidth() * 64);
  }
  TCentredDialog::SetupWindow();
  if (!HasImport) EnableDlgItem(UntilDataButton, false);
  ShowCount();
  ShowFit();
}

// Until the data file expires, the data says how many labels: no count to give.
void TPrintOptionsDialog::ShowCount() { EnableDlgItem(CountEdit, !IsDlgButtonChecked(UntilDataButton)); }

void TPrintOptionsDialog::OnCommand(int id, int notifyCode) {
  if ((id == LabelsButton || id == PagesButton || id == UntilDataButton) && notifyCode == BN_CLICKED) {
    // The base class handles the click first, then ShowCount reads which button is checked.
    TCentredDialog::OnCommand(id, notifyCode);
    return ShowCount();
  }
  if (id != SetupButton || notifyCode != BN_CLICKED) return TCentredDialog::OnCommand(id, notifyCode);
  // Another printer or paper can change both notes, so they are refreshed once the setup reports
  // success.
  if (Printer && Printer->Setup(this)) ShowFit();
}

bool TPrintOptionsDialog::CanClose() {
  if (!TCentredDialog::CanClose()) return false;
  // A roll's skipped positions are blank labels at its start, as many as asked.
  if (!LabelType || PlanPages(*LabelType, StockFeedOf(LabelType->Name)).Roll) return true;
  // Text that is no number counts as 0 here. The check matters because TLabelPrintout takes a skip
  // of a whole sheet or more as 0: 24 on a sheet of 24 positions would start at the first one.
  const QString problem = TSheetLayout(*LabelType).SkipProblem(GetDlgItemText(SkipEdit).trimmed().toInt());
  if (problem.isEmpty()) return true;
  if (QWidget* skip = GetDlgItem(SkipEdit)) skip->setFocus();
  MessageBox(nullptr, problem, QT_TRANSLATE_NOOP("Message", "Print Options"), MB_ICONEXCLAMATION | MB_OK);
  return false;
}

QString TPrintOptionsDialog::FitText() const {
  if (!Printer || !LabelType) return QString();
  // A roll's page is made to the label's size, so its plan is described; a sheet is compared with
  // the full paper, margins included.
  if (const TPagePlan plan = PlanPages(*LabelType, StockFeedOf(LabelType->Name)); plan.Roll) return PlanText(plan);
  const QPageLayout page = Printer->Printer().pageLayout();
  return TSheetLayout(*LabelType).OverrunText(page.fullRect(QPageLayout::Millimeter).size(), page.pageSize().name());
}

QString TPrintOptionsDialog::CalibrationText() const {
  if (!Printer) return QString();
  const std::optional<TPrinterCalibration> calibration = CalibrationFor(Printer->Printer());
  // For PDF output the text says none, whatever the lookup returned.
  if (Printer->Printer().outputFormat() == QPrinter::PdfFormat)
    return QCoreApplication::translate("Message", "Printer calibration: none (PDF)");
  return QCoreApplication::translate("Message", "Printer calibration: %1")
      .arg(calibration ? calibration->Text() : QCoreApplication::translate("Message", "none"));
}

// The text is set before the height is measured, and the dialog is centred last, after the note
// has been resized and shown or hidden.
void TPrintOptionsDialog::ShowFit() {
  SetDlgItemText(CalibrationNote, CalibrationText());
  const QString text = FitText();
  SetDlgItemText(FitNote, text);
  // A wrapped text does not tell the fixed-size layout its height.
  if (QWidget* note = GetDlgItem(FitNote)) note->setFixedHeight(note->heightForWidth(note->width()));
  ShowDlgItem(FitNote, !text.isEmpty());
  Centre();
}
