#include "print/PrintOptionsDialog.h"

#include "dialogs/DefaultEdit.h"
#include "print/LabPrinter.h"
#include "print/SheetLayout.h"

#include <QLabel>
#include <QPageLayout>
#include <QPrinter>

namespace {

constexpr int SetupButton = 112;
constexpr int FitNote = 115;

TDialogTemplate OptionsTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      "Print Options",
      {{GroupBox(102, "Generate",
                 {{LText("&Count:"), Edit(103)},
                  {RadioButton(104, "Labels").Spanning(2)},
                  {RadioButton(105, "Pages").Spanning(2)},
                  {RadioButton(107, "Until Data File Expires").Spanning(2)}}),
        GroupBox(106, "Copies", {{LText("Of each &label:"), Edit(110)}, {LText("Of each p&age:"), Edit(111)}})},
       {GroupBox(108, "Skip on first page", {{LText("&Positions:"), Edit(109)}}),
        GroupBox(113, "Guides", {{CheckBox(114, "Print Label Edge Guide Marks")}})},
       {LText("", FitNote, Hidden).Spanning(2)},
       {DefPushButton(IDOK, "Print"), PushButton(IDCANCEL, "Cancel"), PushButton(SetupButton, "Printer Setup")}}};
}

const TDialogTemplateRegistration OptionsRegistration("PRINTWHAT", OptionsTemplate);

}  // namespace

TPrintOptionsDialog::TPrintOptionsDialog(QWidget* parent, TPrintOptions* options, bool hasImport, TLabPrinter* printer,
                                         const TLabelType* labelType)
    : TCentredDialog(parent, QStringLiteral("PRINTWHAT")), HasImport(hasImport), Printer(printer),
      LabelType(labelType) {
  new TDefaultEdit(this, 103, int(sizeof options->GenerateCount), "1", 1, 999);
  new TRadioButton(this, 104);
  new TRadioButton(this, 105);
  new TRadioButton(this, 107);
  new TDefaultEdit(this, 109, int(sizeof options->SkipCount), "0", 0, 99);
  new TDefaultEdit(this, 110, int(sizeof options->CopiesPerLabel), "1", 1, 99);
  new TDefaultEdit(this, 111, int(sizeof options->CopiesPerPage), "1", 1, 99);
  new TCheckBox(this, 114);
  SetTransferBuffer(options);
}

void TPrintOptionsDialog::SetupWindow() {
  if (auto* note = qobject_cast<QLabel*>(GetDlgItem(FitNote))) {
    note->setWordWrap(true);
    note->setFixedWidth(note->fontMetrics().averageCharWidth() * 64);
  }
  TCentredDialog::SetupWindow();
  if (!HasImport) EnableDlgItem(107, false);
  ShowCount();
  ShowFit();
}

// Until the data file expires, the data says how many labels: no count to give.
void TPrintOptionsDialog::ShowCount() { EnableDlgItem(103, !IsDlgButtonChecked(107)); }

void TPrintOptionsDialog::OnCommand(int id, int notifyCode) {
  if ((id == 104 || id == 105 || id == 107) && notifyCode == BN_CLICKED) {
    TCentredDialog::OnCommand(id, notifyCode);
    return ShowCount();
  }
  if (id != SetupButton || notifyCode != BN_CLICKED) return TCentredDialog::OnCommand(id, notifyCode);
  if (Printer && Printer->Setup(this)) ShowFit();
}

QString TPrintOptionsDialog::FitText() const {
  if (!Printer || !LabelType) return QString();
  const QPageLayout page = Printer->Printer().pageLayout();
  return TSheetLayout(*LabelType).OverrunText(page.fullRect(QPageLayout::Millimeter).size(), page.pageSize().name());
}

void TPrintOptionsDialog::ShowFit() {
  const QString text = FitText();
  SetDlgItemText(FitNote, text);
  // A wrapped text does not tell the fixed-size layout its height.
  if (QWidget* note = GetDlgItem(FitNote)) note->setFixedHeight(note->heightForWidth(note->width()));
  ShowDlgItem(FitNote, !text.isEmpty());
  Centre();
}
