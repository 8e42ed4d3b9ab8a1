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
      QT_TRANSLATE_NOOP("Dialog", "Print Options"),
      {{GroupBox(102, QT_TRANSLATE_NOOP("Dialog", "Generate"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "&Count:")), Edit(103)},
                  {RadioButton(104, QT_TRANSLATE_NOOP("Dialog", "Labels")).Spanning(2)},
                  {RadioButton(105, QT_TRANSLATE_NOOP("Dialog", "Pages")).Spanning(2)},
                  {RadioButton(107, QT_TRANSLATE_NOOP("Dialog", "Until Data File Expires")).Spanning(2)}}),
        GroupBox(106, QT_TRANSLATE_NOOP("Dialog", "Copies"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "Of each &label:")), Edit(110)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Of each p&age:")), Edit(111)}})},
       {GroupBox(108, QT_TRANSLATE_NOOP("Dialog", "Skip on first page"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "&Positions:")), Edit(109)}}),
        GroupBox(113, QT_TRANSLATE_NOOP("Dialog", "Guides"),
                 {{CheckBox(114, QT_TRANSLATE_NOOP("Dialog", "Print Label Edge Guide Marks"))}})},
       {LText(QT_TRANSLATE_NOOP("Dialog", ""), FitNote, Hidden).Spanning(2)},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Print")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel")),
        PushButton(SetupButton, QT_TRANSLATE_NOOP("Dialog", "Printer Setup"))}}};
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
  ShowFit();
}

void TPrintOptionsDialog::OnCommand(int id, int notifyCode) {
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
