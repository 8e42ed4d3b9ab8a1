/*
 * Runs the barcode properties dialog: keeps its edits, preview and note in step with the controls,
 * and holds the dialog open while the refusal hook gives a reason. The constructor makes the
 * controls in the order of the fields of TBarcodeTransfer, and Current relies on that order to
 * read them back. Once setup is done, a change in a data control leads to UpdatePreview, which
 * takes a fresh record from Current and hands it to the hooks; CanClose puts the same question to
 * the refusal hook.
 */
#include "dialogs/BarcodeDialog.h"

#include "dialogs/BeepRangeValidator.h"
#include "dialogs/RequiredValidator.h"
#include "platform/draw/BarcodeSymbol.h"
#include "platform/windows/Beep.h"
#include "platform/windows/Edit.h"
#include "platform/windows/ListControls.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr int SymbologyBox = 101;
// The source ids must stay consecutive: the constructor loops over them, and an id less
// FirstSource is the row in SourceEdits.
constexpr int FirstSource = 201;
constexpr int LastSource = 205;
constexpr int PreviewId = 501;
constexpr int NoteId = 502;
// The edits of each source, in the order of the radio buttons; 0: none.
constexpr int SourceEdits[5][3] = {{301, 0, 0}, {302, 0, 0}, {304, 305, 306}, {303, 0, 0}, {303, 0, 0}};

TDialogTemplate BarcodeTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Barcode Properties"),
      {{GroupBox(100, QT_TRANSLATE_NOOP("Dialog", "Code"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "Symbology")), ComboBox(SymbologyBox)},
                  {CheckBox(401, QT_TRANSLATE_NOOP("Dialog", "Show the text below the bars"))},
                  {CheckBox(402, QT_TRANSLATE_NOOP("Dialog", "Add a check digit (Code 39)"))}}),
        GroupBox(200, QT_TRANSLATE_NOOP("Dialog", "Data Source"),
                 {{RadioButton(201, QT_TRANSLATE_NOOP("Dialog", "Typed Data"))},
                  {RadioButton(202, QT_TRANSLATE_NOOP("Dialog", "Import Field"))},
                  {RadioButton(203, QT_TRANSLATE_NOOP("Dialog", "Serial Number"))},
                  {RadioButton(204, QT_TRANSLATE_NOOP("Dialog", "Common Input Field"))},
                  {RadioButton(205, QT_TRANSLATE_NOOP("Dialog", "Unique Input Field"))}})},
       {GroupBox(300, QT_TRANSLATE_NOOP("Dialog", "Data"),
                 {{LText(QT_TRANSLATE_NOOP("Dialog", "Data")), Edit(301).Chars(40)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Field (1-999)")), Edit(302)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Input Field Identifier")), Edit(303).Chars(40)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Number of Digits")), Edit(305)},
                  {LText(QT_TRANSLATE_NOOP("Dialog", "Starting Number")), Edit(304)},
                  {CheckBox(306, QT_TRANSLATE_NOOP("Dialog", "Leading 0's"))}})
            .Spanning(2)},
       {LText(QString(), PreviewId).Spanning(2)},
       {LText(QString(), NoteId).Spanning(2)},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "OK")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration BarcodeRegistration("BARCODE", BarcodeTemplate);

// The symbology list, which takes part in the transfer as the chosen entry's index.
class TSymbologyBox : public TComboBox {
public:
  TSymbologyBox(TDialog* parent, int id) : TComboBox(parent, id, 32) {}
  // Entries are added in symbology order, so that an entry's index is the number the record
  // stores.
  void SetupWindow() override {
    for (int i = 0; i < SymbologyCount; ++i) AddString(SymbologyName(TSymbology(i)));
  }
  // A negative index is stored as 0, and a stored number past the end of the list selects entry 0.
  // The size is returned whatever the direction, because Current adds it up to find the next
  // control's field.
  size_t Transfer(void* buffer, TTransferDirection direction) override {
    auto* index = static_cast<uint16_t*>(buffer);
    if (direction == TTransferDirection::Get) *index = uint16_t(std::max(0, GetSelIndex()));
    if (direction == TTransferDirection::Set) SetSelIndex(*index < SymbologyCount ? *index : 0);
    return sizeof(uint16_t);
  }
};

// The length is the size of the record's array with its terminating zero: FieldNumber has 4 bytes,
// room for the three digits of 999.
void RangeEdit(TDialog* dialog, int id, int length, int32_t min, int32_t max) {
  (new TEdit(dialog, id, length))->SetValidator(std::make_unique<TBeepRangeValidator>(min, max));
}

}  // namespace

TBarcodeDialog::TBarcodeDialog(QWidget* parent, const QString& templateName, TBarcodeTransfer* transfer,
                               TBarcodeDialogHooks hooks)
    : TCentredDialog(parent, templateName), Hooks(std::move(hooks)) {
  // The creation order is the record's layout. A control added or moved here needs the same change
  // in TBarcodeTransfer, or the controls after it would transfer the wrong bytes.
  new TSymbologyBox(this, SymbologyBox);
  for (int id = FirstSource; id <= LastSource; ++id) new TRadioButton(this, id);
  (new TEdit(this, 301, BarcodeDataLength))->SetValidator(std::make_unique<TRequiredValidator>());
  RangeEdit(this, 302, int(sizeof transfer->FieldNumber), 1, 999);
  (new TEdit(this, 303, BarcodeIdentifierLength))->SetValidator(std::make_unique<TRequiredValidator>());
  RangeEdit(this, 305, int(sizeof transfer->SerialFormat.Digits), SerialDigitsMin, SerialDigitsMax);
  RangeEdit(this, 304, int(sizeof transfer->SerialFormat.Number), 0, SerialTypedMax);
  new TCheckBox(this, 306);
  new TCheckBox(this, 401);
  new TCheckBox(this, 402);
  // The record has no fields for these two, so they come last and with length 0.
  new TStatic(this, PreviewId, 0);
  new TStatic(this, NoteId, 0);
  SetTransferBuffer(transfer);
}

void TBarcodeDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  if (auto* label = qobject_cast<QLabel*>(GetDlgItem(PreviewId))) {
    label->setMinimumSize(PreviewSize());
    label->setAlignment(Qt::AlignCenter);
  }
  if (auto* note = qobject_cast<QLabel*>(GetDlgItem(NoteId))) note->setWordWrap(true);
  // From here on UpdatePreview does its work; before this, a command arriving during setup would
  // have it read controls that may not be filled yet.
  Ready = true;
  SourceChanged();
}

TBarcodeTransfer TBarcodeDialog::Current() {
  TBarcodeTransfer record;
  size_t offset = 0;
  auto* bytes = reinterpret_cast<char*>(&record);
  // Each control writes its field at the running offset and returns the field's size: the
  // symbology takes bytes 0 and 1, so the first radio button starts at 2. The caller's transfer
  // buffer is not touched.
  for (const auto& control : Controls()) offset += control->Transfer(bytes + offset, TTransferDirection::Get);
  return record;
}

void TBarcodeDialog::SourceChanged() {
  int source = 0;
  for (int id = FirstSource; id <= LastSource; ++id)
    if (IsDlgButtonChecked(id)) source = id - FirstSource;
  // Everything is disabled before the chosen edits are enabled, so nothing stays on from the
  // previous source. With button 203 checked, source is 2 and 304, 305 and 306 come on.
  for (int id : {301, 302, 303, 304, 305, 306}) EnableDlgItem(id, false);
  for (int id : SourceEdits[source])
    if (id) EnableDlgItem(id, true);
  UpdatePreview();
}

void TBarcodeDialog::UpdatePreview() {
  if (!Ready) return;
  const TBarcodeTransfer record = Current();
  // Only Code 39 has the optional check digit. Disabling the box leaves its tick as it is.
  EnableDlgItem(402, record.Symbology == uint16_t(TSymbology::Code39));
  // A refusal takes the place of the note, and an empty text clears what stood there before. Any
  // hook may be unset.
  QString note = Hooks.Refusal ? Hooks.Refusal(record) : QString();
  if (note.isEmpty() && Hooks.Note) note = Hooks.Note(record);
  SetDlgItemText(NoteId, note);
  if (auto* label = qobject_cast<QLabel*>(GetDlgItem(PreviewId)); label && Hooks.Preview)
    label->setPixmap(QPixmap::fromImage(Hooks.Preview(record, PreviewSize())));
}

void TBarcodeDialog::OnCommand(int id, int notifyCode) {
  if (id >= FirstSource && id <= LastSource) {
    SourceChanged();
    return;
  }
  if (id == SymbologyBox || (id >= 301 && id <= 306) || id == 401 || id == 402) {
    UpdatePreview();
    return;
  }
  TCentredDialog::OnCommand(id, notifyCode);
}

bool TBarcodeDialog::CanClose() {
  // The base class checks first, so the refusal hook judges only data that has passed the enabled
  // edits' validators.
  if (!TCentredDialog::CanClose()) return false;
  const TBarcodeTransfer record = Current();
  const QString refusal = Hooks.Refusal ? Hooks.Refusal(record) : QString();
  if (refusal.isEmpty()) return true;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBox(this, refusal, QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
  return false;
}
