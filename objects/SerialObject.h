#pragma once
// A serial number on a label, counted on by the print run from label to label. Number in its
// format record is the number shown now and printed on the next label, so a label saved after
// printing goes on where the run stopped.

#include "dialogs/SerialDialog.h"
#include "objects/StyledField.h"

class TSerialObject : public TStyledField {
public:
  static constexpr uint16_t StreamId = 2010;
  static constexpr uint16_t SerialMenuId = 107;

  // 00000001: eight digits with leading zeros.
  explicit TSerialObject(TObjectHost* host);
  // The stored text stays until the window is set up.
  explicit TSerialObject(TStream& s);
  void Store(TStream& s) override;

  TSerialFormat SerialFormat;
  bool NeedsSizing = false;  // made new: fitted to its number once it shows it

  // The text kinds' setup (a new one fitted to its text), then the number written afresh, and a
  // new one fitted to that.
  void SetupWindow() override;
  // Counted on first while the print context says fields advance; the label is then marked modified, since the
  // number may have changed. A series with no further number stops the run and prints nothing.
  void Print(TDC& dc, TPrintContext& context) override;

  // A run keeps the number it started from; a run that printed labels leaves the next number
  // (the one the next label gets), a failed or abandoned run the number it started from.
  void BeginPrintRun() override;
  bool EndPrintRun(bool printed) override;

  // Number counted on by step and written in the format again; Text := Number. False when the
  // count would pass the ten digits of Number: the number stays, and the series has ended.
  bool UpdateValue(int step) override;
  // The last number has been used: counting on failed, and no other number has been set since.
  bool SeriesEnded() const { return Ended; }

protected:
  int ExecStyleDialog() override;

private:
  void StopRun(TPrintContext& context);

  bool Ended = false;
  TSerialFormat RunStart;
  bool RunStartEnded = false;
};
