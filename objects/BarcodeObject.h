#pragma once
// A barcode or 2-D code on a label (Code 128, GS1-128, Code 39, EAN-13, EAN-8, UPC-A, UPC-E,
// ITF-14, QR Code, Data Matrix, PDF417), drawn by zint's encoder as filled rectangles on screen
// and paper. Its data is typed; or taken, label by label, from a field of the label's import
// file, from its own serial number (counted on as a serial field is), or from a common or unique
// input field by identifier: the label's input field of that kind and identifier when it has
// one, so that the value is typed once for both; else the barcode asks for it itself in the
// print run's input rounds. Data the symbology cannot
// encode prints an error box on that label, never a wrong code, and the label is counted
// (objects/LabelErrors.h).
//
// Its type id lies outside the old program's range: label files holding one cannot be opened
// by the old program.

#include "dialogs/BarcodeDialog.h"
#include "objects/BarcodeLook.h"
#include "objects/LabObjWindow.h"
#include "platform/draw/BarcodeSymbol.h"
#include "platform/draw/LogFont.h"

#include <QString>
#include <cstdint>

// Where the code's data comes from. Stored in label files: never renumber.
enum class TBarcodeSource : int16_t { Typed = 0, Import = 1, Serial = 2, CommonInput = 3, UniqueInput = 4 };
constexpr int BarcodeSourceCount = 5;

// What a barcode is made of, apart from how it looks: what the property dialog edits.
struct TBarcodeSettings {
  TSymbology Symbology = TSymbology::Code128;
  TBarcodeSource Source = TBarcodeSource::Typed;
  QString Data;                        // typed data
  int16_t FieldNumber = 1;             // the import field, 1 to 999
  QString Identifier;                  // the input field's identifier
  TSerialFormat Serial = NewSerial();  // the serial number, as a serial field keeps it
  bool ShowText = true;                // the text below linear codes
  bool AddCheckDigit = true;           // Code 39's optional check digit

  // 00000001: eight digits with leading zeros, as a new serial field starts.
  static TSerialFormat NewSerial();
  // The serial number as the code holds it, written as a serial field writes it.
  QString SerialText() const;
  // The data known before printing (typed, or the serial number); null for the other sources.
  QString KnownData() const;
  // What the screen shows below a code whose data is known only when printing; null otherwise.
  QString Placeholder() const;
  TBarcodeRequest Request(const QString& data) const;
  // The dialog's record and back.
  TBarcodeTransfer ToTransfer() const;
  static TBarcodeSettings FromTransfer(const TBarcodeTransfer& record);
};

// Data of the symbology's own form, for showing a code whose data comes only when printing.
QString SampleData(TSymbology symbology);

class TCommonInputObject;

class TBarcodeObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2101;
  static constexpr uint16_t BarcodeMenuId = 113;
  static constexpr int16_t Version = 1;

  // A Code 128 of typed data, its text below in the default face, black on white.
  explicit TBarcodeObject(TObjectHost* host);
  // A record of a later version than this program writes cannot be read: the stream fails.
  explicit TBarcodeObject(TStream& s);
  void Store(TStream& s) override;

  TBarcodeSettings Code;
  TLogFont Font;       // of the text, in screen pixels
  bool IsNew = false;  // made by the constructor: asks for its properties when set up
  QString Value;       // the input field's value for this run or label; not stored

  // A new object opens its property dialog at once and fits its area to the code; it removes
  // itself when that dialog is cancelled.
  void SetupWindow() override;
  // The code, and a red corner while its modules are too small to scan.
  void Paint(TDC& dc) override;
  // The serial number counts on first while the print context says fields advance; the label is then modified.
  void Print(TDC& dc, TPrintContext& context) override;
  bool Command(int id) override;
  void EditAction() override;
  bool ReadsImportData() const override { return Code.Source == TBarcodeSource::Import; }
  // An input barcode whose identifier a label's input field of its kind has asks for nothing
  // and prints that field's value.
  void AddCommonName(QStringList& names) override;
  void TakeCommonValue(QStringList& values) override;
  void AddUniqueName(QStringList& names) override;
  void TakeUniqueValue(QStringList& values) override;
  // As a serial field: a run that printed labels leaves the number the next label gets, a failed
  // or abandoned run the number it started from.
  void BeginPrintRun() override;
  bool EndPrintRun(bool printed) override;

  // What the code holds when printed now: the typed data, the current import record's field, the
  // serial number or the input value.
  QString PrintedData(const TPrintContext& context) const;
  // How settings look in this object's font and colours; on screen, a code whose data comes only
  // when printing shows a sample code of its symbology with its source named below it.
  TBarcodeLook ScreenLook(const TBarcodeSettings& settings) const;
  TBarcodeLook PrintLook(const TPrintContext& context) const;
  // The module width the code gets in the object's area on paper, in millimetres.
  double ModuleSize() const;

  // The property dialog; true when it ended with OK and the object took its values.
  bool Properties();

private:
  const TCommonInputObject* SharedField() const;
  bool AsksFor(TBarcodeSource source) const;
  TBarcodeDialogHooks DialogHooks() const;
  // Draws into area of dc, which is scale device pixels to a screen pixel.
  void PaintOn(TDC& dc, const TRect& area, double scale);
  void ChangeFont();
  void FitAreaToCode();
  void AdvanceSerial();

  bool SeriesEnded = false;  // the serial number could not count on: no further label gets a code
  TSerialFormat RunStart;
  bool RunStartEnded = false;
};
