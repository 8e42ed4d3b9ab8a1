// The label window's commands, its menu states and the speed bar buttons it drives.
#include "dialogs/GridDialog.h"
#include "document/FrameServices.h"
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/LabObjWindow.h"
#include "objects/ObjectKinds.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Beep.h"
#include "platform/windows/CommandState.h"
#include "platform/windows/MessageBox.h"
#include "print/ExportCommand.h"
#include "print/LabPrinter.h"
#include "print/PrintCommand.h"
#include "stock/LabDialogs.h"
#include "stock/LabelTypes.h"

#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

// Linear search by command id. The result points into the table, so the table must outlive it;
// null means the id is not listed.
template <class TOperation, size_t N>
const TOperation* Find(const std::pair<int, TOperation> (&table)[N], int id) {
  const auto found =
      std::find_if(std::begin(table), std::end(table), [id](const auto& entry) { return entry.first == id; });
  return found == std::end(table) ? nullptr : &found->second;
}

// The smallest spacing the grid dots and snapping can follow.
bool GridLargeEnough(const TGridSettings& grid) {
  // A grid for which GridSpacing gives no spacing counts as too small. Otherwise both directions
  // must reach the limit, which depends on the grid's unit: with Inches set, 0.5 by 0.03 is
  // refused because of the 0.03.
  double horz = 0, vert = 0;
  if (!GridSpacing(grid, horz, vert)) return false;
  const double least = grid.Inches != 0 ? 0.0312 : 2.0;
  return horz >= least && vert >= least;
}

bool HasLabelClipboardData() { return IsClipboardFormatAvailable(LabelClipboardFormat()); }

}  // namespace

bool TLabWindow::Command(int id) {
  // The groups are asked in turn and the first that knows the id ends the search. Handled means
  // only that the id was recognised: a command that found no canvas or was cancelled also returns
  // true and reaches Checkpoint.
  const bool handled = FileCommand(id) || AddCommand(id) || EditCommand(id) || CanvasCommand(id) || LayoutCommand(id) ||
                       KeyCommand(id) || ZoomCommand(id) || ArrangeCommand(id);
  // Whatever the command did to the label is one step for Undo.
  if (handled) Checkpoint();
  return handled;
}

// ---- File and Labels

bool TLabWindow::FileCommand(int id) {
  switch (id) {
    // The outcome of Save is dropped here, so a caller that needs it, such as CanClose, looks at
    // Modified afterwards.
    case cmSave: Save(); return true;
    case cmSaveAs: SaveAs(); return true;
    case cmPrint: Print(); return true;
    case cmPrintPreview: PrintPreview(); return true;
    case cmExport: Export(); return true;
    case cmSelectLabelType: SelectLabelType(); return true;
    default: return false;
  }
}

// The print queue names the job after the label file ("parcel.twl"), as it does any document.
QString TLabWindow::PrintTitle() const { return FileName.isEmpty() ? windowTitle() : QFileInfo(FileName).fileName(); }

// A job that failed or was cancelled leaves the label as it was, unchanged flag included.
void TLabWindow::RunPrintCommand(TPrintOutcome (*command)(const TPrintJob&, TLabPrinter&)) {
  TLabPrinter* printer = LabelPrinter();
  // The job below dereferences all three, so none may be null past this point.
  if (!LabelType || !Canvas || !printer) {
    RequireLabelTypes(this);
    return;
  }
  TPrintJob job{*Canvas, *LabelType, Canvas->Import, FileName, [this] { SetModified(); }, this};
  job.Title = PrintTitle();
  job.LastOptions = &Doc->LastPrintOptions;
  // Read before the command runs, because the job's callback sets Modified while it works. A clean
  // label whose job calls it and then ends as Aborted is clean again; after other outcomes the
  // mark stays.
  const bool wasModified = Modified;
  const TPrintOutcome outcome = command(job, *printer);
  if (outcome == TPrintOutcome::Failed || outcome == TPrintOutcome::Aborted) Modified = wasModified;
}

void TLabWindow::Print() { RunPrintCommand(PrintLabel); }

// Changes nothing: the serial numbers and the modified flag are as before, whatever the preview
// drew. Its Print runs the real job, which may mark the label modified as Print does.
void TLabWindow::PrintPreview() {
  TLabPrinter* printer = LabelPrinter();
  if (!LabelType || !Canvas || !printer) {
    RequireLabelTypes(this);
    return;
  }
  bool printed = false;
  // Unlike in RunPrintCommand, the callback only notes that a print happened and leaves Modified
  // alone. It refers to the local variable, so the job must not be used after this method returns.
  TPrintJob job{*Canvas, *LabelType, Canvas->Import, FileName, [&printed] { printed = true; }, this};
  job.Title = PrintTitle();
  job.LastOptions = &Doc->LastPrintOptions;
  const bool wasModified = Modified;
  PreviewLabel(job, *printer);
  // Overrides whatever the preview did to the flag: a clean label stays clean unless printed was
  // set, and a modified one stays modified.
  Modified = wasModified || printed;
}

// Pictures in place of paper: the serial numbers move on as they do when printing.
void TLabWindow::Export() { RunPrintCommand(ExportLabel); }

bool TLabWindow::SelectLabelType() {
  // The leading :: calls the dialog function; without it the name would mean this method. Cancel
  // returns before the window has changed anything.
  if (!::SelectLabelType(this, LabelType)) return false;
  // "&Select" with a name that matches nothing keeps the type the label had.
  if (CurrentLabelType)
    LabelType = CurrentLabelType;
  else
    CurrentLabelType = LabelType;
  // The scroll ranges are worked out from the canvas, so it is repositioned first.
  if (Canvas) Canvas->Reposition();
  UpdateScrollRange();
  // LabelType can still be null here, when the label had no type and none was picked; then no
  // default is written.
  if (LabelType) WritePrivateProfileString("Defaults", "NewLabel", LabelType->Name, ProgramFiles().IniFileName);
  Client()->update();
  // The label follows the window's label type; that is no change of its own to undo.
  Doc->Rebase();
  return true;
}

// ---- Edit and Objects

bool TLabWindow::AddCommand(int id) {
  // The object kinds decide which ids are add commands, so there is no list of ids to keep up
  // here.
  if (!FindKindByCommand(id)) return false;
  if (Canvas) Canvas->AddKind(id);
  return true;
}

bool TLabWindow::EditCommand(int id) {
  using TOperation = void (TPasteWindow::*)();
  // Each entry must be a TPasteWindow method without arguments that returns nothing. Paste and
  // PasteForeign take a flag, so their commands are handled in CanvasCommand. The table is static,
  // which keeps the pointer from Find valid.
  static const std::pair<int, TOperation> operations[] = {
      {cmCut, &TPasteWindow::CutSelected},
      {cmPasteAlignLeft, &TPasteWindow::PasteAlignLeft},
      {cmPasteAlignRight, &TPasteWindow::PasteAlignRight},
      {cmPasteAlignTop, &TPasteWindow::PasteAlignTop},
      {cmPasteAlignBottom, &TPasteWindow::PasteAlignBottom},
      {cmPasteWidth, &TPasteWindow::PasteWidth},
      {cmPasteHeight, &TPasteWindow::PasteHeight},
      {cmPasteBoth, &TPasteWindow::PasteBoth},
      {cmLockAll, &TPasteWindow::LockAll},
      {cmUnlockAll, &TPasteWindow::UnlockAll},
      {cmModifyProperties, &TPasteWindow::EditSelected},
      {cmDeleteObject, &TPasteWindow::DeleteSelected},
      {cmDeselectAll, &TPasteWindow::DeselectAll},
      {cmSelectAll, &TPasteWindow::SelectAll},
  };
  const TOperation* operation = Find(operations, id);
  if (!operation) return false;
  // operation points to a table entry that is itself a member pointer, hence the extra star. The
  // get() is needed because unique_ptr has no ->* operator.
  if (Canvas) (Canvas.get()->**operation)();
  return true;
}

bool TLabWindow::CanvasCommand(int id) {
  switch (id) {
    case cmCopy:
      if (Canvas) Canvas->CopySelected();
      return true;
    case cmPaste:
      if (!Canvas) return true;
      // The program's own label format wins when the clipboard holds it; other formats are tried
      // only without it. UpdateCommandStates enables Paste by the same two cases.
      if (HasLabelClipboardData())
        Canvas->Paste(false);
      else
        Canvas->PasteForeign(false);
      return true;
    case cmPasteLink:
      if (Canvas) Canvas->PasteForeign(true);
      return true;
    case cmPasteWithPosition:
      if (Canvas) Canvas->Paste(true);
      return true;
    // Command calls Checkpoint after these two as well, so the history has to cope with a
    // checkpoint straight after its own step.
    case cmUndo: Undo(); return true;
    case cmRedo: Redo(); return true;
    case cmMark:
      if (Canvas) TakeMark();
      return true;
    case cmRevert:
      if (MarkSnapshot && Canvas) {
        RestoreSnapshot(*MarkSnapshot);
        Client()->update();
      }
      return true;
    default: return false;
  }
}

// ---- Layout

bool TLabWindow::LayoutCommand(int id) {
  switch (id) {
    case cmShowRulers: ToggleRulers(); return true;
    case cmDefineGrid: DefineGrid(); return true;
    case cmShowGrid:
      ShowGrid = !ShowGrid;
      if (Canvas) Canvas->Invalidate();
      return true;
    case cmSnapping: Snapping = !Snapping; return true;
    default: return false;
  }
}

void TLabWindow::DefineGrid() {
  // The old dots are not drawn while the spacing is being changed.
  const bool shown = std::exchange(ShowGrid, false);
  // The dialog is given Grid itself, so the old settings are kept to put back when the accepted
  // spacing is too small.
  const TGridSettings previous = Grid;
  if (TGridDialog(this, "GRID", &Grid).ExecDialog() == IDOK && !GridLargeEnough(Grid)) {
    Grid = previous;
    MessageBox(this, QT_TRANSLATE_NOOP("Message", "Grid size too small"), QT_TRANSLATE_NOOP("Message", "Error"),
               MB_OK | MB_ICONHAND);
  }
  // Put back only after a refused spacing has been replaced, so the dots are never drawn with it,
  // not even behind the message box.
  ShowGrid = shown;
  if (Canvas) Canvas->Invalidate();
}

void TLabWindow::ToggleRulers() {
  ShowRulers = !ShowRulers;
  // The rulers and the button do not exist before SetupWindow, hence the null test. ShowRulers is
  // flipped regardless.
  for (QWidget* part : {static_cast<QWidget*>(HorzRuler.get()), static_cast<QWidget*>(VertRuler.get()),
                        static_cast<QWidget*>(UnitsButton)})
    if (part) part->setVisible(ShowRulers);
  // The rulers' room counts in CentredPlace, where the least margin is 25 pixels with them and 5
  // without, so the canvas has to be placed again.
  if (Canvas) Canvas->Reposition();
  Client()->update();
}

void TLabWindow::ToggleUnits() {
  // Affects the rulers only; the grid has its own unit in Grid.Inches.
  MetricRulers = !MetricRulers;
  InvalidateRulers();
}

// ---- keys

bool TLabWindow::KeyCommand(int id) {
  switch (id) {
    case cmMoveLeft: MoveSelected(-1, 0); return true;
    case cmMoveRight: MoveSelected(1, 0); return true;
    case cmMoveUp: MoveSelected(0, -1); return true;
    case cmMoveDown: MoveSelected(0, 1); return true;
    case cmSizeLeft: SizeSelected(-1, 0); return true;
    case cmSizeRight: SizeSelected(1, 0); return true;
    case cmSizeUp: SizeSelected(0, -1); return true;
    case cmSizeDown: SizeSelected(0, 1); return true;
    default: return false;
  }
}

void TLabWindow::MoveSelected(int dx, int dy) {
  // Locked objects stay; with nothing else selected, nothing happens at all.
  const bool movable = Canvas && std::any_of(Canvas->Selection().begin(), Canvas->Selection().end(),
                                             [](const TLabObjWindow* obj) { return !obj->Locked; });
  if (!movable) return;
  // Tested after movable, so the beep sounds only when there was something to move. With snapping
  // on, the one-pixel step is refused.
  if (Snapping) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  Canvas->MoveSelection(dx, dy, false);
}

void TLabWindow::SizeSelected(int dw, int dh) {
  if (!Canvas) return;
  bool refused = false;
  // Works on a copy of the selection, so the loop stays valid should moving an object alter the
  // list.
  for (TLabObjWindow* obj : std::vector<TLabObjWindow*>(Canvas->Selection())) {
    const TObjectKind* kind = FindKind(*obj);
    // Such objects are skipped while the rest are still sized; one beep after the loop stands for
    // them all.
    if (kind && kind->Traits.KeepsPictureSize) {
      refused = true;
      continue;
    }
    // No smaller than the mouse may make it.
    const QSize least = obj->MinTrackSize();
    const int w = obj->Attr.W + dw;
    const int h = obj->Attr.H + dh;
    // The limit is tested only in the direction that shrinks. With a least width of 8, an object 8
    // wide refuses -1, while one only 5 wide may still grow to 6. The 1 keeps a size from reaching
    // 0 when the object sets no minimum.
    if ((dw < 0 && w < std::max(1, least.width())) || (dh < 0 && h < std::max(1, least.height()))) continue;
    obj->MoveWindow(obj->Attr.X, obj->Attr.Y, int16_t(w), int16_t(h));
  }
  if (refused) MessageBeep(MB_ICONEXCLAMATION);
}

// ---- menus and speed bar

void TLabWindow::UpdateCommandStates(TCommandState& state) const {
  const bool selected = Canvas && Canvas->Selected;
  const bool labelData = HasLabelClipboardData();
  state.Enable(cmUndo, CanUndo());
  state.Enable(cmRedo, CanRedo());
  state.Enable(cmSelectAll, Canvas && Canvas->ChildCount() > 0);
  state.Enable(cmMark, true);
  state.Enable(cmInsertObject, true);
  state.Enable(cmRevert, MarkSnapshot != nullptr);
  for (int command : {cmCut, cmCopy, cmModifyProperties, cmDeleteObject}) state.Enable(command, selected);
  for (int command : {cmPaste, cmPasteWithPosition, cmPasteAlignLeft, cmPasteAlignRight, cmPasteAlignTop,
                      cmPasteAlignBottom, cmPasteWidth, cmPasteHeight, cmPasteBoth})
    state.Enable(command, labelData);
  state.Enable(cmPasteLink, CanPasteForeign(true));
  // Must come after the loop above, which switches Paste off when there is no label data; this
  // switches it on again for formats an object kind can take.
  if (!labelData && CanPasteForeign(false)) state.Enable(cmPaste, true);
  for (int command : {cmDefineGrid, cmShowGrid, cmSnapping, cmShowRulers, cmLockAll, cmUnlockAll})
    state.Enable(command, true);
  state.Check(cmShowGrid, ShowGrid);
  state.Check(cmSnapping, Snapping);
  state.Check(cmShowRulers, ShowRulers);
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.AddCommand) state.Enable(kind.AddCommand, true);
  // Matches the clamp in SetZoom: at 800 % a further step would change nothing, and likewise at 25
  // %.
  state.Enable(cmZoomIn, ZoomPercent < MaxZoom);
  state.Enable(cmZoomOut, ZoomPercent > MinZoom);
  state.Enable(cmZoomActualSize, true);
  UpdateArrangeStates(state);
}

bool TLabWindow::CanPasteForeign(bool link) {
  // A kind counts only if it has both functions; the first that accepts the clipboard settles the
  // answer.
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.Paste && kind.CanPaste && kind.CanPaste(link)) return true;
  return false;
}

void TLabWindow::Activate(bool active) {
  TFrameServices* frame = FrameServices();
  // Switches the whole group first; for an active window the lines below then take back the
  // buttons that have nothing to act on. That order matters, since the loop would enable them
  // again.
  for (int command : {cmSave, cmPrint, cmPrintPreview, cmUndo, cmModifyProperties, cmDeleteObject})
    frame->EnableButton(command, active);
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.ButtonText) frame->EnableButton(kind.AddCommand, active);
  if (!active) return;
  if (!Canvas || !Canvas->Selected) {
    frame->EnableButton(cmModifyProperties, false);
    frame->EnableButton(cmDeleteObject, false);
  }
  if (!CanUndo()) frame->EnableButton(cmUndo, false);
  // The status line speaks of this window's selection, not of the window active before.
  if (Canvas) Canvas->ShowSelectionState();
  frame->ZoomChanged(ZoomPercent);
}
