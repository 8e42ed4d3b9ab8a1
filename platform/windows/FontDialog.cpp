/*
 * Lets the user choose a font and, with effects, a colour, converting between LOGFONT records in
 * pixels and QFont sizes in points. ChooseFont first offers the request to a modal driver and then
 * to ReportUndriven. Otherwise it converts the record, runs TFontChooser and converts the choice
 * back at the same dpi, so that an unchanged size returns to the same height apart from rounding.
 * On that path the caller's font and colour are assigned only after OK.
 */
#include "platform/windows/FontDialog.h"

#include "platform/draw/FontMapper.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

struct TStandardColour {
  const char* Name;
  TColorRef Color;
};

// The colours the old font dialog offered.
constexpr TStandardColour StandardColours[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the conversion still needs a divisor other than zero; at 96 dpi one pixel is
  // 0.75 points.
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QIcon Swatch(TColorRef color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(ToQColor(color));
  return QIcon(pixmap);
}

// QFontDialog has no colour: it goes into a dialog of ours beside a colour list.
class TFontChooser : public QDialog {
public:
  TFontChooser(QWidget* owner, const QFont& font, TColorRef color, bool effects) : QDialog(owner) {
    setWindowTitle("Font");
    auto* layout = new QVBoxLayout(this);
    Fonts = new QFontDialog(this);
    // This dialog supplies its own OK and Cancel. Qt's own version is required because a native
    // font dialog could not be laid out as a child, nor its boxes found by HideEffects.
    Fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Fonts->setCurrentFont(font);
    // Makes the font dialog an ordinary child widget; with its dialog flags it would be a window
    // of its own.
    Fonts->setWindowFlags(Qt::Widget);
    layout->addWidget(Fonts);
    Colours = new QComboBox(this);
    for (const TStandardColour& standard : StandardColours)
      Colours->addItem(Swatch(standard.Color), standard.Name, standard.Color);
    // Only an exact match counts. RGB(1, 2, 3) is not among the sixteen entries, so it is appended
    // at index 16 and selected.
    int index = Colours->findData(color);
    if (index < 0) {
      Colours->addItem(Swatch(color), "Custom", color);  // kept unless the user picks another
      index = Colours->count() - 1;
    }
    Colours->setCurrentIndex(index);
    auto* colourRow = new QFormLayout;
    colourRow->addRow("&Color:", Colours);
    ColourLabel = colourRow->labelForField(Colours);
    layout->addLayout(colourRow);
    // Must come after ColourLabel is set, or the label would stay visible beside a hidden list.
    if (!effects) HideEffects();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
  }

  QFont SelectedFont() const { return Fonts->currentFont(); }
  TColorRef SelectedColor() const { return Colours->currentData().toUInt(); }

private:
  // Hides the controls but keeps their state, so ChooseFont has to ignore what they hold when
  // effects is false.
  void HideEffects() {
    Colours->hide();
    if (ColourLabel) ColourLabel->hide();
    // The underline and strike-out boxes sit in QFontDialog's own group box.
    for (QGroupBox* box : Fonts->findChildren<QGroupBox*>())
      if (!box->findChildren<QCheckBox*>().isEmpty()) box->hide();
  }

  // These are children of the dialog, which destroys them; no destructor is needed.
  QFontDialog* Fonts;
  QComboBox* Colours;
  QWidget* ColourLabel = nullptr;
};

}  // namespace

QFont FontFromLogFont(const TLogFont& font, double dpi) {
  QFont qfont = ToQFont(font, 1.0, 1.0, QFontInfo(QApplication::font()).pixelSize());
  // The font dialog works in points: 16 pixels at 96 dpi are 16 * 72 / 96 = 12 points. The pixel
  // size is read before the call, since setting a point size discards it.
  qfont.setPointSizeF(qfont.pixelSize() * 72.0 / dpi);
  return qfont;
}

// Overwrites only the fields a QFont can express; the others in font keep what the caller put
// there.
void LogFontFromFont(const QFont& qfont, double dpi, TLogFont& font) {
  const TLogFont chosen = ToLogFont(qfont, GdiRound(dpi));
  font.lfHeight = chosen.lfHeight;
  // Zero lets the width follow from the height; the old width belonged to the former face and
  // size.
  font.lfWidth = 0;
  font.lfWeight = chosen.lfWeight;
  font.lfItalic = chosen.lfItalic;
  font.lfUnderline = chosen.lfUnderline;
  font.lfStrikeOut = chosen.lfStrikeOut;
  std::copy(std::begin(chosen.lfFaceName), std::end(chosen.lfFaceName), std::begin(font.lfFaceName));
}

bool ChooseFont(QWidget* owner, TLogFont& font, TColorRef& color, bool effects) {
  TModalRecord request;
  request.Kind = TModalKind::Font;
  request.Owner = owner;
  request.Font = font;
  request.Color = color;
  request.Effects = effects;
  // The driver writes to font and color itself, and its result is returned without the conversions
  // below.
  if (TModalDriver* driver = TModalDriver::Current()) return driver->AnswerFont(request, font, color);
  if (ReportUndriven(request)) return false;

  const double dpi = ScreenDpi();
  // The dialog lists the faces this system has: it starts at the one standing in for the name.
  QFont initial = FontFromLogFont(font, dpi);
  initial.setFamily(QFontInfo(initial).family());
  TFontChooser chooser(owner, initial, color, effects);
  if (chooser.exec() != QDialog::Accepted) return false;
  const QFont chosen = chooser.SelectedFont();
  // Working on a copy keeps every field that LogFontFromFont does not set.
  TLogFont result = font;
  LogFontFromFont(chosen, dpi, result);
  // A face this system stands in for ("Arial" shown as its metric twin) stays as it was named
  // unless the user picked another.
  if (chosen.family() == initial.family()) result.SetFaceName(font.FaceName());
  // LogFontFromFont has just overwritten both flags, so without effects the original ones are put
  // back, and color is not touched.
  if (!effects) {
    result.lfUnderline = font.lfUnderline;
    result.lfStrikeOut = font.lfStrikeOut;
  } else {
    color = chooser.SelectedColor();
  }
  font = result;
  return true;
}
