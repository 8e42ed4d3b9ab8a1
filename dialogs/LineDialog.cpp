/*
 * Converts a line's properties between numbers and the text record that the "LINEPROPS" dialog
 * edits. LineRecord fills the record, the dialog changes it through the transfer buffer, and
 * TakeLineRecord reads it back. The dialog's Ok and TakeLineRecord use the same two readers, so
 * both accept the same angles and widths.
 */
#include "dialogs/LineDialog.h"

#include "platform/windows/Controls.h"
#include "platform/windows/Edit.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Validator.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// DashedId to DashDotId count on from SolidId as 105 to 107; 103 is the group box.
enum : int { AngleId = 101, WidthId = 102, SolidId = 104, DashedId, DottedId, DashDotId };

TDialogTemplate MakeLineTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Line Properties"),
                         {{LText(QT_TRANSLATE_NOOP("Dialog", "&Angle:")), Edit(AngleId).Chars(8),
                           LText(QT_TRANSLATE_NOOP("Dialog", "degrees"))},
                          {LText(QT_TRANSLATE_NOOP("Dialog", "&Width:")), Edit(WidthId).Chars(8),
                           LText(QT_TRANSLATE_NOOP("Dialog", "pixels"))},
                          {GroupBox(103, QT_TRANSLATE_NOOP("Dialog", "Pattern"),
                                    {{RadioButton(SolidId, QT_TRANSLATE_NOOP("Dialog", "Solid"))},
                                     {RadioButton(DashedId, QT_TRANSLATE_NOOP("Dialog", "Dashed"))},
                                     {RadioButton(DottedId, QT_TRANSLATE_NOOP("Dialog", "Dotted"))},
                                     {RadioButton(DashDotId, QT_TRANSLATE_NOOP("Dialog", "Dash Dot"))}})
                               .Spanning(3)},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "OK")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration LineRegistration("LINEPROPS", MakeLineTemplate);

// Cuts the text to N - 1 bytes and zeroes the whole field first, so the result is terminated and
// no old bytes remain behind a shorter text.
template <size_t N>
void SetText(char (&field)[N], const QString& text) {
  const QByteArray bytes = text.toLatin1().left(int(N) - 1);
  std::memset(field, 0, N);
  std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

template <size_t N>
QString Text(const char (&field)[N]) {
  return QString::fromLatin1(field, int(strnlen(field, N))).trimmed();
}

// The order is that of the Dash values, so index 0 is solid and 3 is dash dot. LineRecord and
// TakeLineRecord both rely on it.
std::array<uint16_t*, 4> Patterns(TLineRecord& record) {
  return {&record.Solid, &record.Dashed, &record.Dotted, &record.DashDot};
}

bool ReadAngle(const TLineRecord& record, int16_t& tenths) {
  double degrees = 0;
  if (!TextToReal(Text(record.Angle), degrees) || std::fabs(degrees) > 360) return false;
  // The remainder keeps the sign, so a negative angle is turned by a full circle on the next line:
  // -45.5 gives -455, then 3145. 360 gives 3600, then 0.
  const int value = int(std::lround(degrees * 10)) % 3600;
  tenths = int16_t(value < 0 ? value + 3600 : value);
  return true;
}

bool ReadWidth(const TLineRecord& record, int16_t& width) {
  int32_t value = 0;
  if (!TextToLong(Text(record.Width), value) || value < 1 || value > 199) return false;
  width = int16_t(value);
  return true;
}

}  // namespace

TLineRecord LineRecord(const TLineValues& values) {
  TLineRecord record;
  // Five significant digits are enough for the largest angle: 3599 tenths become "359.9".
  SetText(record.Angle, QString::number(values.Angle / 10.0, 'g', 5));
  SetText(record.Width, QString::number(values.Width));
  const std::array<uint16_t*, 4> patterns = Patterns(record);
  for (size_t i = 0; i < patterns.size(); ++i) *patterns[i] = int(i) == values.Dash ? 1 : 0;
  // For a Dash outside 0 to 3 the loop has cleared every pattern, so solid is chosen to keep one
  // button on.
  if (values.Dash < 0 || values.Dash > 3) record.Solid = 1;
  return record;
}

bool TakeLineRecord(const TLineRecord& record, TLineValues& values) {
  // Works on a copy, so values is unchanged when the angle or width is refused.
  TLineValues read = values;
  if (!ReadAngle(record, read.Angle) || !ReadWidth(record, read.Width)) return false;
  TLineRecord copy = record;
  const std::array<uint16_t*, 4> patterns = Patterns(copy);
  // Solid stands when no pattern is set; when several are, the last one wins.
  read.Dash = 0;
  for (size_t i = 0; i < patterns.size(); ++i)
    if (*patterns[i]) read.Dash = int16_t(i);
  values = read;
  return true;
}

TLineDialog::TLineDialog(QWidget* parent, TLineRecord* record)
    : TCentredDialog(parent, QStringLiteral("LINEPROPS")), Record(record) {
  new TEdit(this, AngleId, int(sizeof record->Angle));
  new TEdit(this, WidthId, int(sizeof record->Width));
  for (int id : {SolidId, DashedId, DottedId, DashDotId}) new TRadioButton(this, id);
  SetTransferBuffer(record);
}

void TLineDialog::Ok() {
  // The typed text must be fetched into the record before the readers can judge it.
  TransferData(TTransferDirection::Get);
  int16_t angle = 0, width = 0;
  QString problem;
  if (!ReadAngle(*Record, angle)) problem = "The angle must be a number of degrees from -360 to 360.";
  // The width is examined only when the angle is good, so one message appears at a time.
  if (problem.isEmpty() && !ReadWidth(*Record, width)) problem = "The width must be a whole number from 1 to 199.";
  if (!problem.isEmpty()) {
    MessageBox(this, problem, QT_TRANSLATE_NOOP("Message", "Line Properties"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CloseDialog(IDOK);
}
