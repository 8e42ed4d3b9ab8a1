/*
 * Fills the positions of a sheet with labels, one sheet for each PrintPage call. The constructor
 * takes the counts and asks the common inputs; HasNextPage and PrintPage then share CopyNumber,
 * Remaining, RecordAhead and DataExhausted, which carry over from sheet to sheet, so pages have to
 * be printed in order. For a position, StartPosition decides between a new label, another copy and
 * the end of the page, and DrawPosition then asks the unique inputs, places the label and draws
 * it. Cancelling goes through Context.Cancelled, tested before each page and each position.
 */
#include "print/LabelPrintout.h"
#include <QCoreApplication>

#include "objects/LabObjWindow.h"
#include "objects/LabelErrors.h"
#include "platform/draw/DC.h"
#include "print/DataFile.h"
#include "print/PrintProgress.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int TitleLength = 32;

}  // namespace

TLabelPrintout::TLabelPrintout(const QString& title, TWindowsObject& canvas, const TPrintRequest& request,
                               bool hasImport, const TLabelType& labelType, const TPrintServices& services)
    : Request(request), JobTitle(title.left(TitleLength)), Canvas(canvas), CanvasLife(canvas.LifeToken()),
      Layout(labelType), Services(services) {
  // Services.Data is only dereferenced behind ImportActive, so a run without a data file never
  // reads a record.
  ImportActive = hasImport && Services.Data;
  if (ImportActive) Context.Record = Services.Data;
  // A skip of a whole sheet or more is refused where it is asked; here it feeds no empty sheet.
  FirstPosition = Request.Skip < Layout.Positions() ? Request.Skip : 0;
  Remaining = Request.Count;
  CopiesPerLabel = Request.CopiesPerLabel;
  CopiesPerPage = Request.CopiesPerPage;
  CountLabels = Request.CountsLabels();
  CountPages = Request.CountsPages();
  UntilDataEnds = Request.UntilDataEnds();
  LastPosition = Layout.Positions() - 1;
  if (!CommonInputRound(Canvas, Services.Input, Services.DialogOwner)) Context.Cancelled = true;
}

bool TLabelPrintout::HasNextPage(int page) {
  if (Context.Cancelled || CanvasGone()) return false;
  if (CountLabels || CountPages) return Remaining > 0;
  if (DataExhausted) return false;
  // The copies of a label go on onto the next sheet with the record they have.
  if (!ImportActive || CopyNumber != 0 || RecordAhead) return true;
  // RecordAhead stays set until NextRecord takes it, so asking again before the page is printed
  // does not skip a record.
  RecordAhead = Services.Data->NextRecord();
  DataExhausted = !RecordAhead;
  return RecordAhead;
}

bool TLabelPrintout::NextRecord() {
  if (std::exchange(RecordAhead, false)) return true;
  return Services.Data->NextRecord();
}

void TLabelPrintout::PrintPage(int page, TDC& dc) {
  if (Context.Cancelled || CanvasGone()) return;
  // DPtoLP depends on the mapping mode, so the mode is set before the offset is read.
  dc.SetMapMode(MM_LOMETRIC);
  ReadPrintingOffset(dc);
  PageNumber = unsigned(page);
  if (Services.Progress) {
    Services.Progress->SetStage(QStringLiteral("Constructing"));
    Services.Progress->SetPageNumber(PageNumber);
  }
  for (int i = FirstPosition; i <= LastPosition; ++i) {
    if (!StartPosition()) break;
    DrawPosition(i, dc);
    if (CopyNumber >= CopiesPerLabel) CopyNumber = 0;
    if (Services.Progress) Services.Progress->LetEventsThrough();
    // Letting events through can destroy the canvas or abort the job, so both are tested after it;
    // the next StartPosition then ends the page.
    if (CanvasGone() || (Services.Progress && Services.Progress->Aborted())) Context.Cancelled = true;
  }
  Context.AdvanceFields = false;
  if (CountPages) --Remaining;
  FirstPosition = SkipsRunOn ? std::max(0, FirstPosition - (LastPosition + 1)) : 0;
  if (Services.Progress)
    Services.Progress->SetStage(QCoreApplication::translate("Message", "Rendering to Device Driver"));
}

// The distance of the printable area from the sheet's corner, in logical units.
void TLabelPrintout::ReadPrintingOffset(TDC& dc) {
  QPoint offset;
  if (!dc.GetPrintingOffset(offset)) offset = QPoint();
  // Subtracting the converted origin leaves a pure distance. The y axis points up in this mode,
  // hence abs: at 600 dpi an offset of 100 by 100 pixels becomes 42 and -42, stored as 42 and 42.
  const QPoint logical = dc.DPtoLP(offset) - dc.DPtoLP(QPoint());
  OffsetX = logical.x();
  OffsetY = std::abs(logical.y());
}

bool TLabelPrintout::StartPosition() {
  Context.AdvanceFields = false;
  if (CountLabels && Remaining < 1) return false;
  if (Context.Cancelled) return false;
  if (CopyNumber == 0) {
    // When a count rules the run, a missing record does not end the page: the label is still
    // started and counted.
    if (ImportActive && !NextRecord()) {
      DataExhausted = true;
      if (UntilDataEnds) return false;
    }
    // Set only for the first copy of the second and later labels: with two copies each, four
    // positions get false, false, true, false.
    if (!FirstLabel) Context.AdvanceFields = true;
    ++Context.LabelNumber;
  }
  FirstLabel = false;
  ++CopyNumber;
  // A label is counted off when its last copy starts. With Remaining 2 and three copies, it drops
  // to 1 at the third position and 0 at the sixth; the seventh is refused.
  if (CountLabels && CopyNumber >= CopiesPerLabel) --Remaining;
  return true;
}

void TLabelPrintout::DrawPosition(int position, TDC& dc) {
  NextLabelPosition();
  if (!UniqueInputRound(Canvas, Services.Input, DialogParent(), Context.LabelNumber, int(PageNumber)))
    Context.Cancelled = true;
  dc.SetMapMode(MM_LOMETRIC);
  const TLabelOrigin origin = Layout.Origin(position, OffsetX, OffsetY);
  Row = origin.Row;
  Column = origin.Column;
  LabelTop = origin.Top;
  LabelLeft = origin.Left;
  LabelBottom = origin.Bottom;
  LabelRight = origin.Right;
  // The guide mark is filled white, so it has to come before the objects or it would cover them.
  if (Request.GuideMarks) DrawGuideMark(dc);
  DrawObjects(dc);
  ++Drawn;
}

void TLabelPrintout::DrawGuideMark(TDC& dc) const {
  const TPen pen = dc.SelectPen(StockPen(BLACK_PEN));
  const TBrush brush = dc.SelectBrush(StockBrush(WHITE_BRUSH));
  dc.Rectangle(LabelLeft, -LabelTop, LabelRight, -LabelBottom);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

// Bottom of the stacking order first, so that the object on top is drawn last.
void TLabelPrintout::DrawObjects(TDC& dc) {
  const std::vector<TWindowsObject*> order = Canvas.StackingOrder();
  for (TWindowsObject* window : order) {
    auto* obj = dynamic_cast<TLabObjWindow*>(window);
    if (!obj) continue;
    // Restoring to this level lifts the clip and drops whatever state the object left, so the next
    // object starts afresh.
    const int saved = dc.SaveDC();
    // Nothing an object draws reaches past its label into the next one or off the sheet.
    dc.IntersectClipRect(LabelLeft, -LabelTop, LabelRight, -LabelBottom);
    obj->PreparePrint(LabelTop, LabelLeft);
    obj->Print(dc, Context);
    dc.RestoreDC(saved);
  }
}

QWidget* TLabelPrintout::DialogParent() const {
  if (Services.Progress && Services.Progress->DialogParent()) return Services.Progress->DialogParent();
  return Services.DialogOwner;
}
