#pragma once
// A drawing of a catalogue sheet: the paper, every label position of every layout, and the
// positions of the chosen layout picked out. A sheet that cannot be chosen is drawn grey.

#include <QPointF>
#include <QSizeF>
#include <QWidget>

struct TStockEntry;

class TSheetView : public QWidget {
public:
  explicit TSheetView(QWidget* parent = nullptr);

  // None: an empty frame. The entry must outlive the view's use of it (the catalogue keeps it).
  void SetSheet(const TStockEntry* entry, int layout, bool usable);
  const TStockEntry* Sheet() const { return Entry; }

  // Where a point of the sheet (points from its top-left corner) is drawn in the widget.
  QPointF ToWidget(QPointF sheetPoint) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The fill of the chosen layout's labels and of the others'.
  QColor ChosenFill() const;
  QColor OtherFill() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  double Scale() const;
  QPointF Origin() const;
  void PaintLabels(QPainter& painter, int layout) const;

  const TStockEntry* Entry = nullptr;
  int Layout = 0;
  bool Usable = false;
};
