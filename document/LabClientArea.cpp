/*
 * Paints the ground and passes painting and left presses on to the label window.
 */
#include "document/LabClientArea.h"

#include "document/LabWindow.h"
#include "platform/draw/DC.h"

#include <QMouseEvent>
#include <QPainter>

TLabClientArea::TLabClientArea(TLabWindow* window, QWidget* parent) : QWidget(parent), Window(window) {
  // Qt no longer erases the background, so paintEvent has to fill the whole exposed rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor(192, 192, 192));
  TDC dc(&painter);
  Window->Paint(dc);
}

void TLabClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Window->LeftButtonDown();
}
