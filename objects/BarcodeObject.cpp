/*
 * Keeps, edits, draws, prints and stores a barcode on a label. TBarcodeSettings holds what to
 * encode and converts to and from the property dialog's record, while ScreenLook and PrintLook
 * turn it into what DrawBarcode draws: sample data under a caption where the content is known only
 * at printing, or the real data. A serial number moves on during printing, so BeginPrintRun must
 * come before the first Print of a run and EndPrintRun after the last. Values for input sources
 * come from a matching field on the label or, without one, from the lists passed to the Take
 * methods.
 */
#include "objects/BarcodeObject.h"
#include <QCoreApplication>

#include "objects/CommonInputObject.h"
#include "objects/LabelErrors.h"
#include "objects/ObjectHost.h"
#include "objects/SerialNumber.h"
#include "objects/TextStyle.h"
#include "objects/UniqueInputObject.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/MessageBox.h"
#include "stream/Cp1252.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The side of the red corner that marks a code too small to scan, in pixels.
constexpr int TooSmallMarkSide = 10;
// The modules a new object gets, wide enough for office printers and hand scanners.
constexpr double NewModuleMillimetres = 0.33;

// A number outside the enumeration becomes Code 128 rather than an invalid TSymbology, so later
// code can switch on the result; StoredSource does the same with Typed.
TSymbology StoredSymbology(int value) {
  return value >= 0 && value < SymbologyCount ? TSymbology(value) : TSymbology::Code128;
}

TBarcodeSource StoredSource(int value) {
  return value >= 0 && value < BarcodeSourceCount ? TBarcodeSource(value) : TBarcodeSource::Typed;
}

TLogFont NewBarcodeFont() {
  TLogFont font = DefaultFont;
  font.lfHeight = -13;
  return font;
}

// size as it is when it fits into box, else scaled down to fit.
QSize FittedInto(QSize size, QSize box) {
  // An empty size has no proportions to keep, so the preview takes the whole box. Otherwise 400 x
  // 100 in a box of 200 x 200 becomes 200 x 50.
  if (size.isEmpty()) return box;
  if (size.width() <= box.width() && size.height() <= box.height()) return size;
  return size.scaled(box, Qt::KeepAspectRatio);
}

}  // namespace

// ---- TBarcodeSettings

TSerialFormat TBarcodeSettings::NewSerial() {
  TSerialFormat serial;
  std::strcpy(serial.Digits, "8");
  std::strcpy(serial.Number, "00000001");
  serial.LeadingZeros = 1;
  return serial;
}

// Works on a copy, so asking for the text leaves the stored serial alone. The number is rewritten
// from its value, as FromTransfer does, so the text follows the format's own rules.
QString TBarcodeSettings::SerialText() const {
  TSerialFormat written = Serial;
  WriteSerialNumber(written, SerialValue(written));
  return SerialNumberText(written);
}

// A null result means that the data is known only at printing, and callers test for it with
// isNull. Typed data that is null is therefore turned into an empty, non-null string: no text
// typed is still known data.
QString TBarcodeSettings::KnownData() const {
  if (Source == TBarcodeSource::Typed) return Data.isNull() ? QString("") : Data;
  if (Source == TBarcodeSource::Serial) return SerialText();
  return QString();
}

// The text becomes the look's Caption, shown in place of the code's own text, such as "Import
// Field 3". Typed and serial data give null, which leaves the code's own text in use.
QString TBarcodeSettings::Placeholder() const {
  switch (Source) {
    case TBarcodeSource::Import: return QString("Import Field %1").arg(FieldNumber);
    case TBarcodeSource::CommonInput:
    case TBarcodeSource::UniqueInput: return Identifier.isEmpty() ? QString("Input Field") : Identifier;
    default: return QString();
  }
}

TBarcodeRequest TBarcodeSettings::Request(const QString& data) const {
  return TBarcodeRequest{Symbology, data, ShowText, AddCheckDigit};
}

TBarcodeTransfer TBarcodeSettings::ToTransfer() const {
  TBarcodeTransfer record;
  record.Symbology = uint16_t(Symbology);
  // The order must be that of TBarcodeSource, since the index is the source's number; FromTransfer
  // lists the flags in the same order.
  uint16_t* sources[BarcodeSourceCount] = {&record.Typed, &record.Import, &record.Serial, &record.CommonInput,
                                           &record.UniqueInput};
  for (int i = 0; i < BarcodeSourceCount; ++i) *sources[i] = i == int(Source) ? 1 : 0;
  SetFieldText(record.Data, Data);
  SetFieldText(record.FieldNumber, QString::number(FieldNumber));
  SetFieldText(record.Identifier, Identifier);
  record.SerialFormat = Serial;
  record.ShowText = ShowText ? 1 : 0;
  record.CheckDigit = AddCheckDigit ? 1 : 0;
  return record;
}

TBarcodeSettings TBarcodeSettings::FromTransfer(const TBarcodeTransfer& record) {
  TBarcodeSettings settings;
  settings.Symbology = StoredSymbology(record.Symbology);
  const uint16_t sources[BarcodeSourceCount] = {record.Typed, record.Import, record.Serial, record.CommonInput,
                                                record.UniqueInput};
  // With several flags set the last one wins, and with none the default source stays.
  for (int i = 0; i < BarcodeSourceCount; ++i)
    if (sources[i]) settings.Source = TBarcodeSource(i);
  settings.Data = FieldText(record.Data);
  // Text that is no number reads as 0 and becomes 1, and "1200" becomes 999, so the value fits
  // int16_t.
  settings.FieldNumber = int16_t(std::clamp(FieldText(record.FieldNumber).toInt(), 1, 999));
  settings.Identifier = FieldText(record.Identifier);
  settings.Serial = record.SerialFormat;
  WriteSerialNumber(settings.Serial, SerialValue(settings.Serial));
  settings.ShowText = record.ShowText != 0;
  settings.AddCheckDigit = record.CheckDigit != 0;
  return settings;
}

// Stands in for data not yet known, so the screen and the dialog have something valid to encode.
// The EAN, UPC-A and ITF-14 samples leave out the check digit: 12 digits for EAN-13, 7 for EAN-8,
// 11 for UPC-A, 13 for ITF-14.
QString SampleData(TSymbology symbology) {
  switch (symbology) {
    case TSymbology::Gs1_128: return "[01]09501101530003";
    case TSymbology::Code39: return "CODE 39";
    case TSymbology::Ean13: return "400638133393";
    case TSymbology::Ean8: return "9638507";
    case TSymbology::UpcA: return "03600029145";
    case TSymbology::UpcE: return "0123456";
    case TSymbology::Itf14: return "1234567890123";
    default: return "Tagwright";
  }
}

// ---- TBarcodeObject

TBarcodeObject::TBarcodeObject(TObjectHost* host) : TLabObjWindow(host), Font(NewBarcodeFont()), IsNew(true) {
  MenuId = BarcodeMenuId;
  Description = "Barcode Object";
  ForeColor = RGB(0, 0, 0);
  BackColor = RGB(255, 255, 255);
  Code.Data = "12345678";
}

TBarcodeObject::TBarcodeObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TBarcodeObject");
  const int16_t version = s.ReadInt("version");
  // The fields after the version are laid out as this code knows them, so any other version marks
  // the stream as failed and reads no further.
  if (version < 1 || version > Version) {
    s.Error(stReadError, 0);
    return;
  }
  // From here the reads must follow the order and widths of the writes in Store, or each later
  // field would be read from the wrong bytes.
  Code.Symbology = StoredSymbology(s.ReadInt("Symbology"));
  Code.Source = StoredSource(s.ReadInt("Source"));
  Code.Data = s.StrRead("Data");
  Code.FieldNumber = s.ReadInt("FieldNumber");
  Code.Identifier = s.StrRead("Identifier");
  s.Read(Code.Serial.Digits, sizeof Code.Serial.Digits);
  s.Note("Digits", SerialDigitsText(Code.Serial));
  s.Read(Code.Serial.Number, sizeof Code.Serial.Number);
  s.Note("Number", SerialNumberText(Code.Serial));
  Code.Serial.LeadingZeros = s.ReadWord("LeadingZeros");
  Code.ShowText = s.ReadBool("ShowText");
  Code.AddCheckDigit = s.ReadBool("AddCheckDigit");
  Font.Read(s);
  MenuId = BarcodeMenuId;
}

// The base class writes first because its constructor reads first. SeriesEnded is not written
// here.
void TBarcodeObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  s.WriteInt(Version);
  s.WriteInt(int16_t(Code.Symbology));
  s.WriteInt(int16_t(Code.Source));
  s.StrWrite(Code.Data);
  s.WriteInt(Code.FieldNumber);
  s.StrWrite(Code.Identifier);
  s.Write(Code.Serial.Digits, sizeof Code.Serial.Digits);
  s.Write(Code.Serial.Number, sizeof Code.Serial.Number);
  s.WriteWord(Code.Serial.LeadingZeros);
  s.WriteBool(Code.ShowText);
  s.WriteBool(Code.AddCheckDigit);
  Font.Write(s);
}

void TBarcodeObject::SetupWindow() {
  TLabObjWindow::SetupWindow();
  if (!IsNew) return;
  // The dialog runs its own event loop, in which this object may be destroyed. The token tells,
  // and must be checked before any member is touched.
  const std::weak_ptr<void> alive = LifeToken();
  const bool confirmed = Properties();
  if (alive.expired()) return;
  // Cleared only after the dialog, whose preview depends on it. A cancelled dialog then closes the
  // object; a confirmed one sizes it to its code.
  IsNew = false;
  if (!confirmed) {
    CloseRequest();
    return;
  }
  FitAreaToCode();
}

TBarcodeLook TBarcodeObject::ScreenLook(const TBarcodeSettings& settings) const {
  const QString known = settings.KnownData();
  // Sample data goes under the placeholder caption, so it is not shown as text that would be
  // printed.
  TBarcodeLook look{settings.Request(known.isNull() ? SampleData(settings.Symbology) : known),
                    Font,
                    ForeColor,
                    BackColor,
                    settings.Placeholder(),
                    QString()};
  return look;
}

TBarcodeLook TBarcodeObject::PrintLook(const TPrintContext& context) const {
  TBarcodeLook look{Code.Request(PrintedData(context)), Font, ForeColor, BackColor, QString(), QString()};
  // Once the count has passed its top, the look carries a refusal, so an error box is printed
  // instead of a repeat of the last number.
  if (SeriesEnded && Code.Source == TBarcodeSource::Serial)
    look.Refusal = QCoreApplication::translate("Message", "the serial number cannot count past %1").arg(SerialTop);
  return look;
}

// Zoomed in, the code is drawn in the screen's own pixels, so that its modules stay sharp.
void TBarcodeObject::Paint(TDC& dc) {
  QPainter* painter = dc.Painter();
  const QTransform zoom = painter ? painter->transform() : QTransform();
  // Without a zoom the painter's pixels already are the screen's. A rotation cannot be expressed
  // as an upright rectangle, and another mapping mode has its own units, so these cases are drawn
  // through the existing transform.
  if (zoom.type() <= QTransform::TxTranslate || zoom.isRotating() || dc.GetMapMode() != MM_TEXT) {
    PaintOn(dc, ClientRect(), 1.0);
    return;
  }
  // At a zoom of 2 an area of 200 x 100 becomes a rectangle of 400 x 200 screen pixels. The
  // transform is then reset, or it would enlarge the code a second time; the font gets the same
  // factor from m22.
  const QRect device = zoom.mapRect(QRect(QPoint(0, 0), AreaSize()));
  painter->save();
  painter->resetTransform();
  {
    TDC screen(painter);
    PaintOn(screen, FromQRect(device), zoom.m22());
  }
  painter->restore();
}

// A code too small to scan shows a red corner on screen (never on paper), also when sizing the
// object made it so after the property dialog had closed.
void TBarcodeObject::PaintOn(TDC& dc, const TRect& area, double scale) {
  DrawBarcode(dc, ScreenLook(Code), area, scale);
  // Judged by the object's size at 100 %, so zooming in neither hides the mark nor brings it up.
  if (ModuleWarning(ModuleSize()).isEmpty()) return;
  // At a scale of 2 the side is 20 pixels, but never longer than the area's width or height.
  const int side = std::min({int(TooSmallMarkSide * scale), area.Width(), area.Height()});
  const int saved = dc.SaveDC();
  dc.SelectPen(StockPen(NULL_PEN));
  dc.SelectBrush(CreateSolidBrush(RGB(220, 0, 0)));
  dc.Polygon(QPolygon({{area.Right - side, area.Top}, {area.Right, area.Top}, {area.Right, area.Top + side}}));
  dc.RestoreDC(saved);
}

// The data for one label. An input source takes the value of the matching field on the label, or
// else Value, which must have been filled by a Take method before printing.
QString TBarcodeObject::PrintedData(const TPrintContext& context) const {
  switch (Code.Source) {
    case TBarcodeSource::Import: return context.Field(Code.FieldNumber);
    case TBarcodeSource::CommonInput:
    case TBarcodeSource::UniqueInput: {
      const TCommonInputObject* shared = SharedField();
      return shared ? shared->Value : Value;
    }
    default: return Code.KnownData();
  }
}

void TBarcodeObject::Print(TDC& dc, TPrintContext& context) {
  // Counting comes before drawing, so the label shows the new number. If the first label of a run
  // is printed without AdvanceFields and two more with it, a serial starting at 1 prints 1, 2 and
  // 3, and EndPrintRun leaves it at 4.
  if (Code.Source == TBarcodeSource::Serial && context.AdvanceFields) AdvanceSerial();
  // Drawn in the device's pixels, so that every module edge falls on one.
  TRect device = dc.LPtoDP(TRect{PrintRect.Left, -PrintRect.Top, PrintRect.Right, -PrintRect.Bottom});
  // The mapping may run either axis backwards, while DrawBarcode needs Left below Right and Top
  // below Bottom to have a width and height.
  if (device.Left > device.Right) std::swap(device.Left, device.Right);
  if (device.Top > device.Bottom) std::swap(device.Top, device.Bottom);
  const int saved = dc.SaveDC();
  // DrawBarcode wants logical units equal to device pixels. This must follow LPtoDP, which needs
  // the mapping the caller had set; RestoreDC brings that back.
  dc.SetMapMode(MM_TEXT);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  // The font is kept in screen pixels: with a 96 dpi screen and a 600 dpi printer the factor is
  // 6.25, and a height of 13 becomes 81.
  const double fontScale = double(dc.DeviceInfo().DpiY) / ScreenPixelsY;
  if (!DrawBarcode(dc, PrintLook(context), device, fontScale)) NoteLabelError();
  dc.RestoreDC(saved);
}

void TBarcodeObject::AdvanceSerial() {
  // The :: is needed because this method hides the free function of the same name. When the count
  // cannot go on, SeriesEnded makes PrintLook refuse the label.
  if (!::AdvanceSerial(Code.Serial, 1)) {
    SeriesEnded = true;
    return;
  }
  if (Host) Host->SetModified();
}

// Serial and flag are saved together, since a run that is not completed must take back both.
void TBarcodeObject::BeginPrintRun() {
  RunStart = Code.Serial;
  RunStartEnded = SeriesEnded;
}

// Returns whether this call changed the number shown, so the comparison is with the number the
// last Print left, not with the start of the run. Sources other than Serial have nothing to
// settle.
bool TBarcodeObject::EndPrintRun(bool printed) {
  if (Code.Source != TBarcodeSource::Serial) return false;
  const QString before = Code.SerialText();
  if (printed) {
    // The last number of the series was still printed properly; only the next label is refused.
    if (!::AdvanceSerial(Code.Serial, 1)) SeriesEnded = true;
  } else {
    Code.Serial = RunStart;
    SeriesEnded = RunStartEnded;
  }
  Invalidate();
  return Code.SerialText() != before;
}

// Finds the first input field on the label whose text equals the identifier and whose kind fits
// the source. The result belongs to the host's window and is looked up afresh each time, so it
// should not be kept. Null without a host, without a match, or for a source that is no input.
const TCommonInputObject* TBarcodeObject::SharedField() const {
  const bool unique = Code.Source == TBarcodeSource::UniqueInput;
  if (!Host || (!unique && Code.Source != TBarcodeSource::CommonInput)) return nullptr;
  for (const auto& child : Host->HostWindow()->Children()) {
    const auto* field = dynamic_cast<const TCommonInputObject*>(child.get());
    // A unique input field also passes the cast to TCommonInputObject, so a second cast has to
    // tell the two kinds apart.
    if (field && field->Text == Code.Identifier &&
        unique == (dynamic_cast<const TUniqueInputObject*>(field) != nullptr))
      return field;
  }
  return nullptr;
}

// The Add and Take methods share this test, so an object takes a value exactly when it has added a
// name, as long as settings and fields stay the same in between.
bool TBarcodeObject::AsksFor(TBarcodeSource source) const { return Code.Source == source && !SharedField(); }

void TBarcodeObject::AddCommonName(QStringList& names) {
  if (AsksFor(TBarcodeSource::CommonInput)) names.append(Code.Identifier);
}

void TBarcodeObject::TakeCommonValue(QStringList& values) {
  // Takes the front value off the list, so objects must be called in the order in which they added
  // their names. With names A and B, the first object takes A's value and leaves B's in front. An
  // empty list gives a null value.
  if (AsksFor(TBarcodeSource::CommonInput)) Value = values.isEmpty() ? QString() : values.takeFirst();
}

void TBarcodeObject::AddUniqueName(QStringList& names) {
  if (AsksFor(TBarcodeSource::UniqueInput)) names.append(Code.Identifier);
}

void TBarcodeObject::TakeUniqueValue(QStringList& values) {
  if (AsksFor(TBarcodeSource::UniqueInput)) Value = values.isEmpty() ? QString() : values.takeFirst();
}

// Measures what the screen shows, so for data known only at printing the result is that of the
// sample.
double TBarcodeObject::ModuleSize() const {
  const QSize area = AreaSize();
  const TBarcodeLook look = ScreenLook(Code);
  return ModuleMillimetres(look.Request, area, ScreenPixelsX);
}

bool TBarcodeObject::Command(int id) {
  switch (id) {
    case cmBarcodeProperties: Properties(); return true;
    case cmChangeFont: ChangeFont(); return true;
    default: return TLabObjWindow::Command(id);
  }
}

void TBarcodeObject::EditAction() { Command(cmBarcodeProperties); }

TBarcodeDialogHooks TBarcodeObject::DialogHooks() const {
  // The hooks capture this and may be called only while the object lives. Each works from the
  // dialog's record, so edits can be previewed and checked before they reach Code.
  TBarcodeDialogHooks hooks;
  // In the object's proportions, unless it is new and gets the code's own once it is defined.
  hooks.Preview = [this](const TBarcodeTransfer& record, QSize box) {
    const QSize size = IsNew ? box : FittedInto(AreaSize(), box);
    return BarcodePreview(ScreenLook(TBarcodeSettings::FromTransfer(record)), size);
  };
  hooks.Refusal = [](const TBarcodeTransfer& record) {
    const TBarcodeSettings settings = TBarcodeSettings::FromTransfer(record);
    const QString known = settings.KnownData();
    // Data known only at printing cannot be tested here, so it raises no refusal.
    if (known.isNull()) return QString();
    const TBarcodeSymbol symbol = EncodeBarcode(settings.Request(known));
    if (symbol.Ok) return QString();
    return QString("%1 cannot encode this data: %2").arg(SymbologyName(settings.Symbology), symbol.Error);
  };
  hooks.Note = [this](const TBarcodeTransfer& record) {
    const TBarcodeLook look = ScreenLook(TBarcodeSettings::FromTransfer(record));
    return ModuleWarning(ModuleMillimetres(look.Request, AreaSize(), ScreenPixelsX));
  };
  return hooks;
}

bool TBarcodeObject::Properties() {
  // The dialog edits a copy, so cancelling leaves Code as it was.
  TBarcodeTransfer record = Code.ToTransfer();
  const std::weak_ptr<void> alive = LifeToken();
  const int result = TBarcodeDialog(OwnerWidget(), "BARCODE", &record, DialogHooks()).ExecDialog();
  // The life token is tested first because the object may have gone while the dialog was open;
  // nothing after this line may run then.
  if (alive.expired() || result != IDOK) return false;
  Code = TBarcodeSettings::FromTransfer(record);
  // The confirmed settings may hold a new number or format, so the series is allowed to count
  // again.
  SeriesEnded = false;
  Refresh();
  return true;
}

// The text's font and the bars' colour; the text kinds' defaults stay as they are.
void TBarcodeObject::ChangeFont() {
  if (ChooseObjectFont(Font, ForeColor) != TFontChoice::Gone) Refresh();
}

// Modules of NewModuleMillimetres; a linear code two fifths as high as it is wide, a matrix code
// square, each with room for its text; no larger than the label.
void TBarcodeObject::FitAreaToCode() {
  const TBarcodeSymbol symbol = EncodeBarcode(ScreenLook(Code).Request);
  // Without an encoded symbol there are no proportions to fit, and the area stays as it is.
  if (!symbol.Ok || symbol.Module <= 0) return;
  const double modules = symbol.Size.width() / symbol.Module;
  const bool linear = IsLinear(Code.Symbology);
  const int text = std::abs(Font.lfHeight) + 4;
  const bool caption = !Code.Placeholder().isNull() || (Code.ShowText && linear);
  // Only a matrix code needs extra height for its text, to stay square above it. A linear code's
  // text takes its share of the height worked out below.
  const int band = caption && !linear ? text : 0;
  // 100 modules at 0.33 mm on a 96 dpi screen give 124.7, rounded up to 125 pixels, so modules do
  // not fall below the intended width.
  int width = int(std::ceil(modules * NewModuleMillimetres / 25.4 * ScreenPixelsX));
  const QSize label = Host ? Host->LabelClientSize() : QSize(width, width + band);
  // A matrix code is also bound by the label's height less the text: on a label of 300 x 100 with
  // a band of 17 it gets at most 83 pixels.
  width = std::max(1, std::min(width, linear ? label.width() : std::min(label.width(), label.height() - band)));
  // Three text heights are the least for a linear code, so bars remain above the text: a width of
  // 125 gives 50, but a font of 13 pixels asks for 3 x 17 = 51.
  const int height = linear ? std::min(std::max(width * 2 / 5, 3 * text), label.height()) : width + band;
  SetAreaSize(width, height);
}
