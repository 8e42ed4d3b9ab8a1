#include "stock/LabDefDialog.h"

#include "dialogs/DecimalEdit.h"
#include "dialogs/DefaultEdit.h"
#include "dialogs/RequiredValidator.h"
#include "platform/ProgramFiles.h"
#include "platform/Validator.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"
#include "stock/MeasurementText.h"

namespace {

const TDialogTemplateRegistration Registration("LABDEF", [] { return MakeLabTemplate(TLabTemplateKind::Define); });

constexpr int NameLength = 80;
constexpr int NumberLength = 8;
constexpr int NotesLength = 512;
constexpr int ReadLimit = 80;  // characters of a number's text that are converted

const char* const InitialMeasurements[6] = {"100", "100", "5", "5", "0", "0"};

constexpr TMeasurement Measurements[6] = {TMeasurement::LabelWidth, TMeasurement::LabelHeight,
                                          TMeasurement::TopMargin,  TMeasurement::LeftMargin,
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
}

void TLabDefDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  MillimetresButton->Check();
}

void TLabDefDialog::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && id == LabId::Millimetres && !Metric) return RefreshFields(false);
  if (notifyCode == BN_CLICKED && id == LabId::Inches && Metric) return RefreshFields(false);
  TCentredDialog::OnCommand(id, notifyCode);
}

bool TLabDefDialog::CanClose() {
  if (!TCentredDialog::CanClose()) return false;
  // "1e99" can be pasted in; the definition file could never be written with it.
  for (TDecimalEdit* edit : MeasurementEdits) {
    double held = 0;
    if (!edit->IsWindowEnabled() || NearestReal48(RealOf(edit->GetText()), held)) continue;
    edit->SetFocus();
    if (TValidator* validator = edit->GetValidator()) validator->Error();
    return false;
  }
  return true;
}

void TLabDefDialog::Ok() {
  if (!CanClose()) return;
  LabelTypes().Insert(TypeFromFields(NameEdit->GetText()));
  SaveLabelTypes(ProgramFiles().DefFileName);
  CloseDialog(IDOK);
}

void TLabDefDialog::RefreshFields(bool fromType) {
  if (!fromType) return SwitchUnits();
  // Nothing to show when no definition has the name (the collection may be empty).
  if (const TLabelType* type = FindLabelType(SelectedName())) ShowType(*type);
}

std::unique_ptr<TLabelType> TLabDefDialog::TypeFromFields(const QString& name) const {
  double m[6];
  for (int i = 0; i < 6; ++i) m[i] = RealOf(MeasurementEdits[i]->GetText());
  return std::make_unique<TLabelType>(name, IntegerOf(LabelsAcrossEdit->GetText()), IntegerOf(LabelsDownEdit->GetText()),
                                      m[0], m[1], m[2], m[3], m[4], m[5], NotesText(), MillimetresOn());
}

bool TLabDefDialog::MillimetresOn() const { return MillimetresButton->GetCheck() == BF_CHECKED; }

QString TLabDefDialog::NotesText() const { return NotesEdit->GetText().left(NotesLength - 1); }

void TLabDefDialog::ShowType(const TLabelType& type) {
  MillimetresButton->Uncheck();
  InchesButton->Uncheck();
  LabelsAcrossEdit->SetText(QString::number(type.LabelsAcross));
  LabelsDownEdit->SetText(QString::number(type.LabelsDown));
  for (int i = 0; i < 6; ++i) MeasurementEdits[i]->SetText(MeasurementText(type.Value(Measurements[i])));
  NotesEdit->SetText(type.Notes);
  (type.Metric ? MillimetresButton : InchesButton)->Check();
}

void TLabDefDialog::SwitchUnits() {
  MillimetresButton->Uncheck();
  InchesButton->Uncheck();
  Metric = !Metric;
  for (TDecimalEdit* edit : MeasurementEdits) edit->SetText(ConvertedMeasurement(edit->GetText(), Metric));
  (Metric ? MillimetresButton : InchesButton)->Check();
}
