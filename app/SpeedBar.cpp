#include "app/SpeedBar.h"

#include "app/StatusLine.h"
#include "platform/DC.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <map>

QString SpeedButtonText(int command) {
  static const std::map<int, QString> texts = {
      {101, "Start new label file"},
      {102, "Open Existing Label File"},
      {103, "Save Current Label File"},
      {280, "Undo back to selection of current object"},
      {105, "Print Labels"},
      {107, "Select and/or Set Up Printer"},
      {301, "Add Text"},
      {302, "Add Bitmap"},
      {206, "ADD OLE Object"},
      {370, "Add Metafile"},
      {304, "Add Import Field"},
      {338, "Add Common Input Field"},
      {303, "Add Serial Number"},
      {308, "Add Date Field"},
      {309, "Add Time Field"},
      {315, "Add Square"},
      {310, "Add Rectangle"},
      {316, "Add Rounded Rectangle"},
      {311, "Add Circle"},
      {312, "Add Ellipse"},
      {331, "Add Clipboard Text"},
      {305, "Modify Object Properties"},
      {306, "Delete Object from label"},
  };
  const auto found = texts.find(command);
  return found == texts.end() ? QString() : found->second.left(79);
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(int command, const QImage& bitmap, TStatusLine* statusLine, QWidget* parent)
    : QAbstractButton(parent), CommandId(command), Bitmap(bitmap), Width(bitmap.width() / 2),
      Height(bitmap.height()), StatusLine(statusLine) {
  // The focus stays with the label window.
  setFocusPolicy(Qt::NoFocus);
  resize(Width, Height);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  dc.FillRect(TRect{0, 0, Width, Height}, StockBrush(LTGRAY_BRUSH));
  const int sourceX = isEnabled() ? 0 : Width;
  if (isDown())
    dc.BitBlt(1, 1, Width - 2, Height - 2, Bitmap, sourceX, 0);
  else
    dc.BitBlt(0, 0, Width, Height, Bitmap, sourceX, 0);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && StatusLine) {
    SavedText = StatusLine->StatusText();
    StatusLine->SetStatusText(SpeedButtonText(CommandId));
  }
  QAbstractButton::mousePressEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  if (left && StatusLine) StatusLine->SetStatusText(SavedText);
  // Sends the click only when the pointer is still on the button.
  QAbstractButton::mouseReleaseEvent(event);
  if (left)
    if (auto* bar = qobject_cast<TSpeedBar*>(parentWidget())) emit bar->ButtonReleased();
}

// ---- TSpeedBar

TSpeedBar::TSpeedBar(QWidget* parent, TStatusLine* statusLine) : QWidget(parent), StatusLine(statusLine) {
  setObjectName("SpeedBar");
  setFocusPolicy(Qt::NoFocus);
}

TSpeedBar::~TSpeedBar() = default;

void TSpeedBar::AddButton(int command, const QString& bitmap, int gap) {
  const QImage picture(":/images/" + bitmap + ".png");
  if (picture.isNull()) return;
  auto button = std::make_unique<TSpeedButton>(command, picture, StatusLine, this);
  const int x = NextX + gap;
  button->move(Border + x, Border + 2);
  connect(button.get(), &QAbstractButton::clicked, this, [this, command] { emit CommandChosen(command); });
  NextX = x + button->width() + 2;
  Height = std::max(Height, button->height() + 6);
  ButtonList.push_back(std::move(button));
}

void TSpeedBar::EnableButton(int command, bool enable) {
  if (TSpeedButton* button = Button(command)) button->setEnabled(enable);
}

TSpeedButton* TSpeedBar::Button(int command) const {
  for (const auto& button : ButtonList)
    if (button->Command() == command) return button.get();
  return nullptr;
}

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
