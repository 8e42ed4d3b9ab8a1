/*
 * Counts a number on from label to label, holding it in SerialFormat and copying it into Text,
 * which the text base draws and prints. Changes go through UpdateValue, except that EndPrintRun
 * puts back a saved record when a run fails. BeginPrintRun must come before the labels, since it
 * takes the copy that EndPrintRun may restore.
 */
#include "objects/SerialObject.h"

#include "objects/ObjectHost.h"
#include "objects/SerialNumber.h"
#include "platform/windows/MessageBox.h"

#include <QCoreApplication>
#include <cstring>

TSerialObject::TSerialObject(TObjectHost* host)
    : TStyledField(host, "Serial Number Object", SerialMenuId, cmSerialStyle), NeedsSizing(true) {
  std::strcpy(SerialFormat.Digits, "8");
  std::strcpy(SerialFormat.Number, "00000001");
  SerialFormat.LeadingZeros = 1;
}

// Reads in the order Store writes, after the text part. NeedsSizing stays false, so SetupWindow
// does not refit a stored field here.
TSerialObject::TSerialObject(TStream& s) : TStyledField(s, SerialMenuId, cmSerialStyle) {
  TStreamLevel level(s, "TSerialObject");
  s.ReadInt("version");
  s.Read(SerialFormat.Digits, sizeof SerialFormat.Digits);
  s.Note("Digits", SerialDigitsText(SerialFormat));
  s.Read(SerialFormat.Number, sizeof SerialFormat.Number);
  s.Note("Number", SerialNumberText(SerialFormat));
  SerialFormat.LeadingZeros = s.ReadWord("LeadingZeros");
}

void TSerialObject::Store(TStream& s) {
  TTextObject::Store(s);
  s.WriteInt(0);
  s.Write(SerialFormat.Digits, sizeof SerialFormat.Digits);
  s.Write(SerialFormat.Number, sizeof SerialFormat.Number);
  s.WriteWord(SerialFormat.LeadingZeros);
}

void TSerialObject::SetupWindow() {
  const std::weak_ptr<void> alive = LifeToken();
  TStyledField::SetupWindow();
  if (alive.expired()) return;
  UpdateValue(0);
  if (NeedsSizing) Command(cmSizeFrameToText);
}

bool TSerialObject::UpdateValue(int step) {
  const bool counted = AdvanceSerial(SerialFormat, step);
  if (!counted && step > 0) Ended = true;
  // A step of 0 succeeds even at 9999999999, so success alone must not clear Ended: the last
  // number could then print twice.
  if (counted && SerialValue(SerialFormat) < SerialTop) Ended = false;
  Text = SerialNumberText(SerialFormat);
  Refresh();
  return counted;
}

void TSerialObject::Print(TDC& dc, TPrintContext& context) {
  if (context.AdvanceFields) UpdateValue(1);
  // Ended outlasts the call that set it, so a later label that does not advance is stopped too.
  if (Ended) {
    StopRun(context);
    return;
  }
  TStyledField::Print(dc, context);
  if (Host) Host->SetModified();
}

void TSerialObject::BeginPrintRun() {
  RunStart = SerialFormat;
  RunStartEnded = Ended;
}

bool TSerialObject::EndPrintRun(bool printed) {
  // The result compares with the text on entry, not at the run's start: after label 00000003 a
  // printed run moves on to 00000004 and returns true.
  const QString before = Text;
  if (printed) {
    UpdateValue(1);
  } else {
    SerialFormat = RunStart;
    Ended = RunStartEnded;
    Text = SerialNumberText(SerialFormat);
    Invalidate();
  }
  return Text != before;
}

int TSerialObject::ExecStyleDialog() { return TSerialDialog(OwnerWidget(), "SERIAL", &SerialFormat).ExecDialog(); }

// A number printed twice would be worse than a run cut short.
void TSerialObject::StopRun(TPrintContext& context) {
  context.Cancelled = true;
  MessageBox(OwnerWidget(),
             QCoreApplication::translate("Message",
                                         "The serial number has reached %1, the largest it can hold, and cannot "
                                         "count on. Printing stops here.")
                 .arg(SerialTop),
             QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
}
