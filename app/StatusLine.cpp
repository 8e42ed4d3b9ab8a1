/*
 * Draws a framed line of text with a zoom box at its right end. SetStatusText() stores the text
 * and asks for a repaint; paintEvent() clips it short of the box, which resizeEvent() keeps in
 * place. A level picked by the user leaves through ZoomChosen, and ShowZoom() sets the box from
 * outside.
 */
#include "app/StatusLine.h"

#include "document/LabWindow.h"
#include "platform/draw/DC.h"
#include "platform/draw/FontMapper.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

TStatusLine::TStatusLine(QWidget* parent)
    : QWidget(parent), Font(StockFont(ANSI_VAR_FONT)),
      DefaultText(QCoreApplication::translate("Message", "Tagwright \u2014 design and print labels")) {
  setObjectName("LabStatusWindow");
  // The weight must be set before the font is measured, since Height follows from the bold font.
  Font.lfWeight = FW_BOLD;
  std::unique_ptr<TDC> screen = TDC::ScreenDC();
  screen->SelectFont(Font);
  Height = screen->GetTextMetrics().tmHeight + 8;
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  Zoom = new QComboBox(this);
  Zoom->setAccessibleName(QCoreApplication::translate("Menu", "Zoom"));
  Zoom->view()->setAccessibleName(QCoreApplication::translate("Menu", "Zoom"));
  Zoom->setObjectName("ZoomBox");
  Zoom->setToolTip(QCoreApplication::translate("Menu", "Zoom"));
  // The keyboard stays with the label; Ctrl+plus, Ctrl+minus and Ctrl+0 zoom from there.
  Zoom->setFocusPolicy(Qt::NoFocus);
  // The percentage is stored as item data, so that finding and sending a level does not depend on
  // the text shown.
  for (int percent : TLabWindow::ZoomLevels()) Zoom->addItem(QString("%1 %").arg(percent), percent);
  // activated is emitted only for a choice by the user, so ShowZoom() does not send a level back.
  connect(Zoom, &QComboBox::activated, this, [this](int index) { emit ZoomChosen(Zoom->itemData(index).toInt()); });
  ShowZoom(0);
}

void TStatusLine::ShowZoom(int percent) {
  Zoom->setEnabled(percent > 0);
  // Zero or less greys the box and shows 100. A level that is not in the list leaves the last
  // choice standing.
  const int index = Zoom->findData(percent > 0 ? percent : 100);
  if (index >= 0) Zoom->setCurrentIndex(index);
}

void TStatusLine::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Never negative, even while the line is still too low for its borders.
  const int h = std::max(0, height() - 2 * Border - 4);
  const int w = std::max(Zoom->sizeHint().width(), 76);
  Zoom->setGeometry(width() - Border - 6 - w, Border + 2, w, h);
}

void TStatusLine::SetStatusText(const QString& text) {
  Text = text.left(MaxText);
  update();
}

void TStatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  dc.SelectBrush(StockBrush(NULL_BRUSH));
  dc.Rectangle(0, 0, width(), height());  // the window border, in the black pen
  // From here on coordinates count from inside the border, while Zoom->x() counts from the
  // widget's edge; hence the Border taken off for the clipping.
  dc.SetViewportOrg(Border, Border);
  // A sunken frame inside the client area: dark above and left, light below and right.
  const TRect client{0, 0, width() - 2 * Border, height() - 2 * Border};
  const TRect inner{client.Left + 4, client.Top + 2, client.Right - 4, client.Bottom - 3};
  dc.SelectPen(DarkPen);
  dc.MoveTo(inner.Left, inner.Bottom);
  dc.LineTo(inner.Left, inner.Top);
  dc.LineTo(inner.Right, inner.Top);
  dc.SelectPen(LightPen);
  // Goes on from the top right corner, where the dark lines ended, so the pens' order matters.
  dc.LineTo(inner.Right, inner.Bottom);
  dc.LineTo(inner.Left, inner.Bottom);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SelectFont(Font);
  // The text stops short of the zoom box.
  dc.IntersectClipRect(inner.Left, inner.Top, std::min(inner.Right - 2, Zoom->x() - 6 - Border), inner.Bottom);
  dc.TextOut(8, 3, ShownText());
}
