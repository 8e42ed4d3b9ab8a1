#pragma once
// One print run of a label: fills the positions of each sheet in order, fetching the next import
// record and asking the unique input fields before each new label, drawing the guide mark and
// every object at the position, and counting labels, copies and pages until the count is
// reached, the data runs out or the user cancels. It draws on whatever context it is given; the
// renderer (print/PrintRenderer.h) asks it for pages.

#include "objects/PrintContext.h"
#include "print/InputRound.h"
#include "print/PrintRequest.h"
#include "print/SheetLayout.h"

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class TDC;
class TDataFile;
class TLabelType;
class TPrintProgress;
class TWindowsObject;

struct TPrintServices {
  TDataFile* Data = nullptr;           // the open data file, when the label has import fields
  TInputDialogs Input;                 // the input dialogs
  TPrintProgress* Progress = nullptr;  // the abort dialog; none in batch work
  QWidget* DialogOwner = nullptr;      // owns the dialogs asked before the job starts
};

class TLabelPrintout {
public:
  // Takes the counts from the request and asks the common input fields once.
  TLabelPrintout(const QString& title, TWindowsObject& canvas, const TPrintRequest& request, bool hasImport,
                 const TLabelType& labelType, const TPrintServices& services);
  TLabelPrintout(const TLabelPrintout&) = delete;
  TLabelPrintout& operator=(const TLabelPrintout&) = delete;

  const QString& Title() const { return JobTitle; }
  // Page 1 is always asked for; a later page only while this says so.
  // No sheet is put out that would get no label: until the data ends, the record of the next
  // page's first label is read ahead to know.
  bool HasNextPage(int page);
  void PrintPage(int page, TDC& dc);

  // The canvas was destroyed while events went through: nothing of it may be touched again.
  bool CanvasGone() const { return CanvasLife.expired(); }
  int LabelsDrawn() const { return Drawn; }
  // The job was cancelled, or a field could not go on: no further label is drawn.
  bool Cancelled() const { return Context.Cancelled; }

  int FirstPosition = 0;  // the skip count for page 1, then 0
  int LastPosition = 0;
  int Remaining = 0;  // labels (labels mode) or pages (pages mode) still to print
  int CopiesPerLabel = 0;
  int CopyNumber = 0;  // copies of the current label started; 0: the next position begins a new label
  int CopiesPerPage = 0;
  int Column = 0;
  int Row = 0;
  double OffsetX = 0;  // the printing offset, tenths of a millimetre
  double OffsetY = 0;
  int32_t LabelTop = 0;
  int32_t LabelLeft = 0;
  int32_t LabelBottom = 0;  // the far edges, for the guide mark
  int32_t LabelRight = 0;
  unsigned PageNumber = 0;
  TPrintRequest Request;
  bool CountLabels = false;
  bool CountPages = false;
  bool UntilDataEnds = false;
  bool DataExhausted = false;
  bool RecordAhead = false;  // the next label's record was read by HasNextPage
  bool ImportActive = false;
  bool FirstLabel = true;

private:
  void ReadPrintingOffset(TDC& dc);
  // The record of a new label: the one read ahead, else the next one; false when there is none.
  bool NextRecord();
  // Steps 1 to 6 of a position: false when the page ends before it.
  bool StartPosition();
  void DrawPosition(int position, TDC& dc);
  void DrawGuideMark(TDC& dc) const;
  void DrawObjects(TDC& dc);
  QWidget* DialogParent() const;

  QString JobTitle;
  TWindowsObject& Canvas;
  std::weak_ptr<void> CanvasLife;
  TSheetLayout Layout;
  TPrintServices Services;
  TPrintContext Context;  // the record, the label number and the flags the objects print with
  int Drawn = 0;
};
