/*
 * Draws a row of picture buttons and turns clicks into command numbers. AddButton() places each
 * button after the last and connects its click to CommandChosen(). While the left button is held,
 * the command's text replaces the status line's; on release the old text returns, then the click
 * goes out, then ButtonReleased(). Buttons find their bar through parentWidget(), so they must be
 * direct children of it for that last signal.
 */
#include "app/SpeedBar.h"

#include "app/StatusLine.h"
#include "objects/Commands.h"
#include "objects/ObjectKinds.h"
#include "platform/draw/DC.h"
#include "platform/windows/Translate.h"

#include "platform/windows/Translate.h"
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

// Looks among the general commands first, then among the object kinds, whose button texts come
// from their own table. The map holds the untranslated texts and each call translates anew, since
// the map is filled only once. At most 79 characters are returned.
QString SpeedButtonText(int command) {
  static const std::map<int, QString> texts = {
      {cmNew, QT_TRANSLATE_NOOP("Menu", "Start new label file")},
      {cmOpen, QT_TRANSLATE_NOOP("Menu", "Open Existing Label File")},
      {cmSave, QT_TRANSLATE_NOOP("Menu", "Save Current Label File")},
      {cmUndo, QT_TRANSLATE_NOOP("Menu", "Undo the last change")},
      {cmPrint, QT_TRANSLATE_NOOP("Menu", "Print Labels")},
      {cmPrintPreview, QT_TRANSLATE_NOOP("Menu", "Preview the Printed Sheets")},
      {cmPrinterSetup, QT_TRANSLATE_NOOP("Menu", "Select and/or Set Up Printer")},
      {cmModifyProperties, QT_TRANSLATE_NOOP("Menu", "Modify Object Properties")},
      {cmDeleteObject, QT_TRANSLATE_NOOP("Menu", "Delete Object from label")},
  };
  const auto found = texts.find(command);
  if (found != texts.end()) return Translated(TrContext::Menu, found->second).left(79);
  const TObjectKind* kind = FindKindByCommand(command);
  return kind && kind->ButtonText ? Translated(TrContext::Menu, kind->ButtonText).left(79) : QString();
}

// The icon of the desktop's theme by its standard name, for the commands that have one; none
// where the theme has none, and the button keeps its own picture.
QIcon SpeedButtonThemeIcon(int command) {
  static const std::map<int, const char*> names = {
      {cmNew, "document-new"},
      {cmOpen, "document-open"},
      {cmSave, "document-save"},
      {cmUndo, "edit-undo"},
      {cmPrint, "document-print"},
      {cmPrintPreview, "document-print-preview"},
      {cmPrinterSetup, "document-page-setup"},
      {cmAddText, "insert-text"},
      {cmAddBitmap, "insert-image"},
      {cmInsertObject, "insert-object"},
      {cmModifyProperties, "document-properties"},
      {cmDeleteObject, "edit-delete"},
  };
  // Checks the theme first, so that a missing icon gives a null QIcon, which paintEvent() tests
  // for.
  const auto found = names.find(command);
  return found != names.end() && QIcon::hasThemeIcon(found->second) ? QIcon::fromTheme(found->second) : QIcon();
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(int command, const QImage& bitmap, TStatusLine* statusLine, QWidget* parent)
    : QAbstractButton(parent), CommandId(command), Bitmap(bitmap), ThemeIcon(SpeedButtonThemeIcon(command)),
      Width(bitmap.width() / 2), Height(bitmap.height()), StatusLine(statusLine) {
  // The focus stays with the label window.
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(SpeedButtonText(command));
  resize(Width, Height);
  // A picture only: screen readers say what it does.
  setAccessibleName(SpeedButtonText(command));
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  dc.FillRect(TRect{0, 0, Width, Height}, StockBrush(LTGRAY_BRUSH));
  // The bitmap holds two pictures side by side: one 48 pixels wide makes a button 24 wide, with
  // the disabled picture starting at x 24.
  const int sourceX = isEnabled() ? 0 : Width;
  if (isDown())
    dc.BitBlt(1, 1, Width - 2, Height - 2, Bitmap, sourceX, 0);
  else
    dc.BitBlt(0, 0, Width, Height, Bitmap, sourceX, 0);
  if (ThemeIcon.isNull()) return;
  // The theme's picture inside the button's own raised edge, drawn for the screen's pixel ratio.
  const int shift = isDown() ? 1 : 0;
  // Three pixels are left on each side for the edge: a button 24 wide gives the icon 18. While
  // pressed, the icon moves one pixel right and down with the rest of the picture.
  const QRect inside(3 + shift, 3 + shift, Width - 6, Height - 6);
  // Covers the bitmap's own drawing, which would otherwise show through the icon's transparent
  // parts.
  painter.fillRect(inside, QColor(192, 192, 192));
  ThemeIcon.paint(&painter, inside, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && StatusLine) {
    // Kept until mouseReleaseEvent() puts it back.
    SavedText = StatusLine->StatusText();
    StatusLine->SetStatusText(SpeedButtonText(CommandId));
  }
  QAbstractButton::mousePressEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  // Restored before the base class sends the click, so that a status text set by the command
  // itself is not overwritten.
  if (left && StatusLine) StatusLine->SetStatusText(SavedText);
  // Sends the click only when the pointer is still on the button.
  QAbstractButton::mouseReleaseEvent(event);
  // Comes after the click and also when the pointer has left the button, so the focus can return
  // in both cases.
  if (left)
    if (auto* bar = qobject_cast<TSpeedBar*>(parentWidget())) emit bar->ButtonReleased();
}

// ---- TSpeedBar

TSpeedBar::TSpeedBar(QWidget* parent, TStatusLine* statusLine) : QWidget(parent), StatusLine(statusLine) {
  setObjectName("SpeedBar");
  setFocusPolicy(Qt::NoFocus);
}

// The buttons have two owners, ButtonList and the Qt parent. The list is destroyed first, and each
// button then takes itself off the parent's list of children, so none is deleted twice.
TSpeedBar::~TSpeedBar() = default;

TSpeedButton* TSpeedBar::AddButton(int command, const QString& bitmap, int gap) {
  const QImage picture(":/images/" + bitmap + ".png");
  // Returns before NextX moves, so a missing picture leaves no gap in the bar.
  if (picture.isNull()) return nullptr;
  auto button = std::make_unique<TSpeedButton>(command, picture, StatusLine, this);
  // With NextX at 2, a gap of 0 and a button 24 wide, x is 2, the button sits at 3 inside the
  // border and NextX becomes 28.
  const int x = NextX + gap;
  button->move(Border + x, Border + 2);
  connect(button.get(), &QAbstractButton::clicked, this, [this, command] { emit CommandChosen(command); });
  NextX = x + button->width() + 2;
  Height = std::max(Height, button->height() + 6);
  ButtonList.push_back(std::move(button));
  return ButtonList.back().get();
}

void TSpeedBar::EnableButton(int command, bool enable) {
  if (TSpeedButton* button = Button(command)) button->setEnabled(enable);
}

// If two buttons share a command, the first one added is found, and EnableButton() reaches only
// that one.
TSpeedButton* TSpeedBar::Button(int command) const {
  for (const auto& button : ButtonList)
    if (button->Command() == command) return button.get();
  return nullptr;
}

// The pointers stay owned by the bar and are valid only as long as it lives.
std::vector<TSpeedButton*> TSpeedBar::Buttons() const {
  std::vector<TSpeedButton*> buttons;
  for (const auto& button : ButtonList) buttons.push_back(button.get());
  return buttons;
}

void TSpeedBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  dc.SelectBrush(StockBrush(LTGRAY_BRUSH));
  dc.Rectangle(0, 0, width(), height());  // grey, in the black border
}
