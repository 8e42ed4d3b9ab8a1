/*
 * Draws one catalogue sheet, scaled to fit the widget and centred in it. SetSheet keeps a pointer
 * to the entry and asks for a repaint; paintEvent then draws the paper and has PaintLabels draw
 * each layout's labels. Scale and Origin are worked out from the widget's current size at each
 * call, so a resize leaves nothing to bring up to date.
 */
#include "stock/SheetView.h"

#include "stock/StockEntry.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int Margin = 8;  // pixels round the paper

QPainterPath LabelShape(const TStockEntry& e, const QRectF& r, double scale) {
  QPainterPath path;
  switch (e.Shape) {
    case TStockShape::Round:
    case TStockShape::Ellipse: path.addEllipse(r); break;
    case TStockShape::Cd: {
      QPainterPath disc;
      // Radius decides the disc, not r: with a radius of 170 points and a label 300 wide, the 340
      // point disc loses 20 points at each side.
      disc.addEllipse(r.center(), e.Radius * scale, e.Radius * scale);
      QPainterPath box;
      box.addRect(r);  // a CD label cut straight at its sides
      path = disc.intersected(box);
      QPainterPath hole;
      hole.addEllipse(r.center(), e.Hole * scale, e.Hole * scale);
      path = path.subtracted(hole);
      break;
    }
    default: path.addRoundedRect(r, e.Corner * scale, e.Corner * scale);
  }
  return path;
}

}  // namespace

TSheetView::TSheetView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSheetView::SetSheet(const TStockEntry* entry, int layout, bool usable) {
  Entry = entry;
  Layout = layout;
  Usable = usable;
  update();
}

QSize TSheetView::sizeHint() const { return {260, 330}; }

QSize TSheetView::minimumSizeHint() const { return {200, 260}; }

QColor TSheetView::ChosenFill() const { return Usable ? palette().color(QPalette::Highlight) : QColor(200, 200, 200); }

QColor TSheetView::OtherFill() const { return QColor(225, 225, 225); }

// Pixels per point. The smaller ratio wins, so that the whole sheet fits: 612 x 792 points in a
// 260 x 330 widget give 244/612 = 0.399 and 314/792 = 0.396, and 0.396 is taken. The early returns
// avoid a division by zero.
double TSheetView::Scale() const {
  if (!Entry) return 1;
  const QSizeF sheet = Entry->SheetSize();
  if (sheet.width() <= 0 || sheet.height() <= 0) return 1;
  return std::min((width() - 2 * Margin) / sheet.width(), (height() - 2 * Margin) / sheet.height());
}

QPointF TSheetView::Origin() const {
  const QSizeF sheet = Entry ? Entry->SheetSize() * Scale() : QSizeF();
  return {(width() - sheet.width()) / 2, (height() - sheet.height()) / 2};
}

QPointF TSheetView::ToWidget(QPointF sheetPoint) const { return Origin() + sheetPoint * Scale(); }

void TSheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // PaintLabels uses Entry unchecked, so painting must stop here without one.
  if (!Entry || Entry->SheetSize().isEmpty()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Mid), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(Origin(), Entry->SheetSize() * Scale()));
  // The other parts first, so that the chosen one lies on top where they meet.
  for (int layout = 0; layout < int(Entry->Layouts.size()); ++layout)
    if (layout != Layout) PaintLabels(painter, layout);
  PaintLabels(painter, Layout);
}

void TSheetView::PaintLabels(QPainter& painter, int layout) const {
  const double scale = Scale();
  painter.setPen(QPen(palette().color(QPalette::Dark), 1));
  painter.setBrush(layout == Layout ? ChosenFill() : OtherFill());
  for (const QRectF& position : Entry->Positions(layout)) {
    const QRectF r(ToWidget(position.topLeft()), position.size() * scale);
    painter.drawPath(LabelShape(*Entry, r, scale));
  }
}
