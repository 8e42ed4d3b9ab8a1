/*
 * Draws a bordered rectangle and supplies the storage, border dialog and painting that derived
 * shapes share. Paint and Print both go through Draw, which selects pen and brush around the
 * virtual DrawShape, so a derived shape needs to override only the figure itself.
 */
#include "objects/RectangleObject.h"

#include "dialogs/BorderWidthDialog.h"
#include "platform/draw/DC.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Validator.h"

// With Top -100, Bottom -300 and inset 5, dy is -5 and the sides become -105 and -295.
TRect InsetTowardsCentre(const TRect& rect, int inset) {
  const int dx = rect.Right >= rect.Left ? inset : -inset;
  const int dy = rect.Bottom >= rect.Top ? inset : -inset;
  return TRect{rect.Left + dx, rect.Top + dy, rect.Right - dx, rect.Bottom - dy};
}

TRectangleObject::TRectangleObject(TObjectHost* host) : TRectangleObject(host, "Rectangle") {}

TRectangleObject::TRectangleObject(TObjectHost* host, const QString& description) : TLabObjWindow(host) {
  ForeColor = RGB(0, 0, 0);
  BackColor = RGB(255, 255, 255);
  MenuId = ShapeMenuId;
  Description = description;
}

TRectangleObject::TRectangleObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TRectangleObject");
  // Read only to move past the word that Store writes as 0; without it BorderWidth would take its
  // value.
  s.ReadInt("reserved");
  BorderWidth = s.ReadInt("BorderWidth");
  MenuId = ShapeMenuId;
}

void TRectangleObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  s.WriteInt(0);
  s.WriteInt(BorderWidth);
}

QSize TRectangleObject::MinTrackSize() const { return QSize(2 * SM_CXFRAME + 2, 2 * SM_CYFRAME + 2); }

void TRectangleObject::Paint(TDC& dc) { Draw(dc, ClientRect()); }

void TRectangleObject::Print(TDC& dc, TPrintContext& context) {
  dc.SetMapMode(MM_LOMETRIC);
  // In MM_LOMETRIC y grows upwards, so the downward print coordinates are negated.
  Draw(dc, TRect{PrintRect.Left, -PrintRect.Top, PrintRect.Right, -PrintRect.Bottom});
}

void TRectangleObject::Draw(TDC& dc, const TRect& rect) {
  const TPen pen = dc.SelectPen(CreatePen(PS_SOLID, BorderWidth, ForeColor));
  const TBrush brush = dc.SelectBrush(Transparent() ? StockBrush(NULL_BRUSH) : CreateSolidBrush(BackColor));
  DrawShape(dc, rect);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void TRectangleObject::DrawShape(TDC& dc, const TRect& rect) {
  dc.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

bool TRectangleObject::Command(int id) {
  if (id != cmBorderWidth) return TLabObjWindow::Command(id);
  EditBorderWidth();
  return true;
}

void TRectangleObject::EditBorderWidth() {
  TBorderWidthRecord record;
  SetBorderWidthText(record, QString::number(BorderWidth));
  // The object may be destroyed while the dialog runs; the token is tested before any member is
  // touched again.
  const std::weak_ptr<void> alive = LifeToken();
  TBorderWidthDialog dialog(OwnerWidget(), "BORDWIDTH", &record);
  const bool ok = dialog.ExecDialog() == IDOK;
  if (alive.expired()) return;
  int32_t width = 0;
  // Text that is no number leaves the old width.
  if (ok && TextToLong(BorderWidthText(record), width)) BorderWidth = int16_t(width);
  Refresh();
}
