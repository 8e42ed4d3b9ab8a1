#include "stock/LabDefDialog.h"

#include "dialogs/DecimalEdit.h"
#include "dialogs/DefaultEdit.h"
#include "dialogs/RequiredValidator.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Beep.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Validator.h"
#include "stock/LabTemplate.h"
#include "stock/LabelSheet.h"
#include "stock/LabelTypes.h"
#include "stock/MeasurementText.h"
#include "stock/PaperChoice.h"
#include "stock/SheetView.h"
#include "stock/StockDialog.h"
#include "stock/StockSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPointer>

namespace {

const TDialogTemplateRegistration Registration("LABDEF", [] { return MakeLabTemplate(TLabTemplateKind::Define); });

constexpr int NameLength = TLabelType::NameLimit + 1;
constexpr int NumberLength = 8;
constexpr int NotesLength = TLabelType::NotesLimit + 1;
constexpr int ReadLimit = 80;  // characters of a number's text that are converted

const char* const InitialMeasurements[6] = {"100", "100", "5", "5", "0", "0"};

constexpr TMeasurement Measurements[6] = {TMeasurement::LabelWidth,    TMeasurement::LabelHeight,
                                          TMeasurement::TopMargin,     TMeasurement::LeftMargin,
                                          TMeasurement::HorizontalGap, TMeasurement::VerticalGap};

int16_t IntegerOf(const QString& text) {
  int32_t value = 0;
  TextToLong(text.left(ReadLimit), value);
  return int16_t(value);  // the range check has kept it within 1 to 99
}

double RealOf(const QString& text) {
  double value = 0;
  TextToReal(text.left(ReadLimit), value);
  return value;
}

}  // namespace

TLabDefDialog::TLabDefDialog(QWidget* parent, const QString& templateName) : TCentredDialog(parent, templateName) {
  NameEdit = new TEdit(this, LabId::Name, NameLength);
  NameEdit->SetValidator(std::make_unique<TRequiredValidator>());
  LabelsAcrossEdit = new TDefaultEdit(this, LabId::LabelsAcross, NumberLength, "1", 1, 99);
  LabelsDownEdit = new TDefaultEdit(this, LabId::LabelsDown, NumberLength, "1", 1, 99);
  for (int i = 0; i < 6; ++i)
    MeasurementEdits[i] = new TDecimalEdit(this, LabId::LabelWidth + i, NumberLength, InitialMeasurements[i]);
  NotesEdit = new TEdit(this, LabId::Notes, NotesLength);
  MillimetresButton = new TRadioButton(this, LabId::Millimetres);
  InchesButton = new TRadioButton(this, LabId::Inches);
  PaperCombo = new TComboBox(this, LabId::Paper, 40);
  // A click on it must not check the name edit it takes the focus from: no name is needed.
  if (QWidget* catalogue = GetDlgItem(LabId::Catalogue)) catalogue->setFocusPolicy(Qt::NoFocus);
  if (auto* box = qobject_cast<QGroupBox*>(GetDlgItem(LabId::Sheet))) {
    SheetView = new TSheetView(box);
    SheetView->setAccessibleName("Drawing of the sheet");
    SheetView->setMinimumSize(180, 200);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) grid->addWidget(SheetView, 0, 0);
    // The drawing, not a few lines of notes, takes the dialog's spare room.
    if (QWidget* notes = GetDlgItem(LabId::Notes)) notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 4 + 12);
  }
}

TLabDefDialog::~TLabDefDialog() = default;

// The sheet as the fields now describe it; fields that do not read as numbers draw nothing.
void TLabDefDialog::DrawSheet() {
  if (!SheetView) return;
  const std::unique_ptr<TLabelType> type = TypeFromFields(QString());
  Drawn = std::make_unique<TStockEntry>(LabelSheet(*type));
  const bool drawable = type->LabelsAcross > 0 && type->LabelsDown > 0 && Drawn->Width > 0 && Drawn->Height > 0;
  SheetView->SetSheet(drawable ? Drawn.get() : nullptr, 0, true);
}

void TLabDefDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  MillimetresButton->Check();
  DrawSheet();
  FillPaperChoices(*PaperCombo);
  PaperCombo->SetText(SmallestPaperChoice);
}

void TLabDefDialog::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && id == LabId::Millimetres && !Metric) return RefreshFields(false);
  if (notifyCode == BN_CLICKED && id == LabId::Inches && Metric) return RefreshFields(false);
  if (notifyCode == BN_CLICKED && id == LabId::Catalogue) return ChooseFromCatalogue();
  TCentredDialog::OnCommand(id, notifyCode);
  if (notifyCode == EN_CHANGE && id >= LabId::LabelsAcross && id <= LabId::LabelWidth + 5) DrawSheet();
}

bool TLabDefDialog::CanClose() {
  if (!TCentredDialog::CanClose()) return false;
  // "1e99" can be pasted in; the definition file could never be written with it.
  for (TDecimalEdit* edit : MeasurementEdits) {
    double held = 0;
    if (!edit->IsWindowEnabled() || NearestReal48(RealOf(edit->GetText()), held)) continue;
    return Refuse(edit, [edit] {
      if (TValidator* validator = edit->GetValidator()) validator->Error();
    });
  }
  if (std::optional<TStockPaper> paper; !PaperChosen(paper)) {
    PaperCombo->SetFocus();
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(nullptr,
               QT_TRANSLATE_NOOP("Message",
                                 "Paper: choose one from the list, or type a size such as 100 x 150 mm or 4 x 6 in."),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  // A label of no width or height has no room for anything and cannot be laid out on a sheet.
  const char* const sizeNames[2] = {"Label Width", "Label Height"};
  for (int i = 0; i < 2; ++i) {
    TDecimalEdit* edit = MeasurementEdits[size_t(i)];
    if (!edit->IsWindowEnabled() || RealOf(edit->GetText()) > 0) continue;
    return Refuse(edit, [name = sizeNames[i]] {
      MessageBeep(MB_ICONEXCLAMATION);
      MessageBox(nullptr, QCoreApplication::translate("Message", "%1 must be greater than 0.").arg(name),
                 QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONEXCLAMATION | MB_OK);
    });
  }
  return true;
}

// The dialog stays open with the focus on the edit at fault, and the user is told why.
bool TLabDefDialog::Refuse(TDecimalEdit* edit, const std::function<void()>& tell) {
  edit->SetFocus();
  tell();
  return false;
}

void TLabDefDialog::Ok() {
  if (!CanClose()) return;
  if (!AddLabelType(TypeFromFields(NameEdit->GetText()), this)) return;
  if (SaveLabelTypes(ProgramFiles().DefFileName)) SavePaper(NameEdit->GetText());
  CloseDialog(IDOK);
}

void TLabDefDialog::ChooseFromCatalogue() {
  // The catalogue taking the focus must not count as leaving the name edit for another field
  // of this dialog: an empty name would be refused. Leaving for OK checks nothing.
  QPointer<QWidget> focus = QApplication::focusWidget();
  if (QWidget* ok = GetDlgItem(IDOK)) ok->setFocus();
  if (TLabelType* type = RunStockCatalogue(this)) return StockChosen(*type);
  if (focus) focus->setFocus();
}

void TLabDefDialog::StockChosen(TLabelType&) { CloseDialog(IDOK); }

void TLabDefDialog::RefreshFields(bool fromType) {
  if (!fromType) return SwitchUnits();
  // Nothing to show when no definition has the name (the collection may be empty).
  if (const TLabelType* type = FindLabelType(SelectedName())) ShowType(*type);
}

std::unique_ptr<TLabelType> TLabDefDialog::TypeFromFields(const QString& name) const {
  double m[6];
  for (int i = 0; i < 6; ++i) m[i] = RealOf(MeasurementEdits[i]->GetText());
  return std::make_unique<TLabelType>(name, IntegerOf(LabelsAcrossEdit->GetText()),
                                      IntegerOf(LabelsDownEdit->GetText()), m[0], m[1], m[2], m[3], m[4], m[5],
                                      NotesText(), MillimetresOn());
}

bool TLabDefDialog::MillimetresOn() const { return MillimetresButton->GetCheck() == BF_CHECKED; }

bool TLabDefDialog::PaperChosen(std::optional<TStockPaper>& paper) const {
  return PaperFromChoice(PaperCombo->GetText(), paper);
}

void TLabDefDialog::SavePaper(const QString& name) const {
  std::optional<TStockPaper> paper;
  if (PaperChosen(paper)) SaveStockPaper(name, paper);
}

QString TLabDefDialog::NotesText() const { return NotesEdit->GetText().left(NotesLength - 1); }

void TLabDefDialog::ShowType(const TLabelType& type) {
  MillimetresButton->Uncheck();
  InchesButton->Uncheck();
  LabelsAcrossEdit->SetText(QString::number(type.LabelsAcross));
  LabelsDownEdit->SetText(QString::number(type.LabelsDown));
  for (int i = 0; i < 6; ++i) MeasurementEdits[i]->SetText(MeasurementText(type.Value(Measurements[i])));
  NotesEdit->SetText(type.Notes);
  PaperCombo->SetText(PaperChoiceText(StockSettings().Find(type.Name).Paper));
  (type.Metric ? MillimetresButton : InchesButton)->Check();
  DrawSheet();
}

void TLabDefDialog::SwitchUnits() {
  MillimetresButton->Uncheck();
  InchesButton->Uncheck();
  Metric = !Metric;
  for (TDecimalEdit* edit : MeasurementEdits) edit->SetText(ConvertedMeasurement(edit->GetText(), Metric));
  (Metric ? MillimetresButton : InchesButton)->Check();
  DrawSheet();
}
