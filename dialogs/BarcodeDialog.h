#pragma once
// "BARCODE" ("Barcode Properties"): a barcode's symbology [101], where its data comes from (typed
// [201], an import field [202], the serial number [203], a common [204] or unique [205] input
// field), the data for each source (typed data [301], field number [302], input identifier
// [303], number of digits [305], starting number [304], leading zeros [306]), the text below the
// bars [401] and the check digit [402]; a live preview of the code [501] with a note below it
// [502]. Only the edits of the chosen source are enabled, so only they are checked on OK.
//
// The object that opens the dialog draws the preview and judges its data: the dialog knows
// neither how the code is drawn nor how a serial number is written.

#include "dialogs/CentredDialog.h"
#include "dialogs/SerialDialog.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

constexpr int BarcodeDataLength = 1024;  // the data edit: 1023 characters and the zero
constexpr int BarcodeIdentifierLength = 128;

#pragma pack(push, 1)
struct TBarcodeTransfer {
  uint16_t Symbology = 0;  // the list's index: the stored symbology number
  uint16_t Typed = 1;
  uint16_t Import = 0;
  uint16_t Serial = 0;
  uint16_t CommonInput = 0;
  uint16_t UniqueInput = 0;
  char Data[BarcodeDataLength] = {};
  char FieldNumber[4] = {};
  char Identifier[BarcodeIdentifierLength] = {};
  TSerialFormat SerialFormat;  // as the serial field's dialog has it
  uint16_t ShowText = 1;
  uint16_t CheckDigit = 1;
};
#pragma pack(pop)

struct TBarcodeDialogHooks {
  // The code as the record would make it, drawn into an image of the size given.
  std::function<QImage(const TBarcodeTransfer&, QSize)> Preview;
  // Why the code cannot be made from the record's data (the encoder's reason); empty when it
  // can, or when its data is known only when printing.
  std::function<QString(const TBarcodeTransfer&)> Refusal;
  // A note for below the preview (a module too small to scan); empty for none.
  std::function<QString(const TBarcodeTransfer&)> Note;
};

class TBarcodeDialog : public TCentredDialog {
public:
  TBarcodeDialog(QWidget* parent, const QString& templateName, TBarcodeTransfer* transfer, TBarcodeDialogHooks hooks);

  void SetupWindow() override;
  // The edits of the chosen source, then data the symbology cannot encode: refused with the
  // encoder's reason in a message, the dialog staying open.
  bool CanClose() override;
  void OnCommand(int id, int notifyCode) override;

  // The record as the controls now hold it.
  TBarcodeTransfer Current();
  // The preview's size in pixels.
  static QSize PreviewSize() { return QSize(240, 120); }

private:
  void SourceChanged();
  void UpdatePreview();

  TBarcodeDialogHooks Hooks;
  bool Ready = false;
};
