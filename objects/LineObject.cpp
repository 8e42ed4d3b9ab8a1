/*
 * Draws a straight line through the middle of the object's area and lets the user edit its angle,
 * width and dash in a dialog. Paint and Print turn their rectangle into end points with LineAcross
 * and pass them to Draw; they differ in mapping mode and in the direction of y. Store writes its
 * values without names, so the stream constructor has to read them in the same order.
 */
#include "objects/LineObject.h"

#include "dialogs/LineDialog.h"
#include "platform/draw/DC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// With a 100 by 20 rectangle at 450 tenths, dx and dy are about 0.707 in size: the width allows
// 70.7, the height 14.1. The smaller wins, so the ends lie 10 across and 10 up or down from the
// centre.
QLineF LineAcross(const QRectF& rect, int angleTenths, bool yUp) {
  const double radians = angleTenths / 10.0 * std::numbers::pi / 180.0;
  const double dx = std::cos(radians);
  const double dy = yUp ? std::sin(radians) : -std::sin(radians);
  const QPointF centre = rect.center();
  // Takes a pair of edges out of the minimum when the line runs parallel to it, where the division
  // would be by almost zero.
  const double huge = std::numeric_limits<double>::max();
  // As far from the middle as the nearer pair of edges allows.
  const double along = std::min(std::fabs(dx) > 1e-9 ? std::fabs(rect.width()) / 2 / std::fabs(dx) : huge,
                                std::fabs(dy) > 1e-9 ? std::fabs(rect.height()) / 2 / std::fabs(dy) : huge);
  const QPointF half(dx * along, dy * along);
  return QLineF(centre - half, centre + half);
}

TLineObject::TLineObject(TObjectHost* host) : TLabObjWindow(host) {
  ForeColor = RGB(0, 0, 0);
  BackColor = RGB(255, 255, 255);
  MenuId = LineMenuId;
  Description = "Line";
  // A rule across, with room above and below it to catch.
  Attr.W = int16_t(160 + 2 * SM_CXFRAME);
  Attr.H = int16_t(12 + 2 * SM_CYFRAME);
}

TLineObject::TLineObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TLineObject");
  s.ReadInt("version");
  Angle = s.ReadInt("Angle");
  LineWidth = s.ReadInt("LineWidth");
  DashStyle = s.ReadInt("DashStyle");
  MenuId = LineMenuId;
}

void TLineObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  s.WriteInt(0);
  s.WriteInt(Angle);
  s.WriteInt(LineWidth);
  s.WriteInt(DashStyle);
}

QSize TLineObject::MinTrackSize() const { return QSize(2 * SM_CXFRAME + 2, 2 * SM_CYFRAME + 2); }

void TLineObject::Paint(TDC& dc) {
  const TRect area = ClientRect();
  Draw(dc, LineAcross(QRectF(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top), Angle, false));
}

void TLineObject::Print(TDC& dc, TPrintContext&) {
  dc.SetMapMode(MM_LOMETRIC);
  // Negating y suits a mapping mode where y grows upwards. Top 100 and Bottom 300 give y -100 and
  // height -200, so the centre is at -200; LineAcross uses the size of the height without its
  // sign.
  const QRectF paper(PrintRect.Left, -PrintRect.Top, PrintRect.Right - PrintRect.Left,
                     PrintRect.Top - PrintRect.Bottom);
  Draw(dc, LineAcross(paper, Angle, true));
}

void TLineObject::Draw(TDC& dc, const QLineF& line) {
  // A dash outside the four styles is moved to the nearest one, and a width below 1 becomes 1.
  const int dash = std::clamp(int(DashStyle), PS_SOLID, PS_DASHDOT);
  const TPen pen = dc.SelectPen(CreatePen(dash, std::max<int>(1, LineWidth), ForeColor));
  dc.MoveTo(int(std::lround(line.x1())), int(std::lround(line.y1())));
  dc.LineTo(int(std::lround(line.x2())), int(std::lround(line.y2())));
  dc.SelectPen(pen);
}

bool TLineObject::Command(int id) {
  if (id != cmLineProperties) return TLabObjWindow::Command(id);
  EditProperties();
  return true;
}

void TLineObject::EditProperties() {
  TLineValues values{Angle, LineWidth, DashStyle};
  TLineRecord record = LineRecord(values);
  // The object can be destroyed while the dialog is open. The token, held on the stack, shows this
  // afterwards, and no member may be touched once it has expired.
  const std::weak_ptr<void> alive = LifeToken();
  TLineDialog dialog(OwnerWidget(), &record);
  const bool ok = dialog.ExecDialog() == IDOK;
  if (alive.expired()) return;
  if (ok && TakeLineRecord(record, values)) {
    Angle = values.Angle;
    LineWidth = values.Width;
    DashStyle = values.Dash;
  }
  Refresh();
}
