// The label window's commands, its menu states and the speed bar buttons it drives.
#include "dialogs/GridDialog.h"
#include "document/FrameServices.h"
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/Beep.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ProgramFiles.h"
#include "stock/LabDialogs.h"
#include "stock/LabelTypes.h"
#include "stream/StreamRegistry.h"

#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <typeindex>
#include <utility>

namespace {

constexpr uint16_t BitmapObjectId = 2004;

// Bitmaps keep the size of their picture, so the keyboard does not size them.
bool IsBitmapObject(const TLabObjWindow& obj) {
  const TStreamRec* rec = FindStreamRec(std::type_index(typeid(obj)));
  return rec && rec->Id == BitmapObjectId;
}

template <class TOperation, size_t N>
const TOperation* Find(const std::pair<int, TOperation> (&table)[N], int id) {
  const auto found = std::find_if(std::begin(table), std::end(table), [id](const auto& entry) { return entry.first == id; });
  return found == std::end(table) ? nullptr : &found->second;
}

// The smallest spacing the grid dots and snapping can follow.
bool GridLargeEnough(const TGridSettings& grid) {
  double horz = 0, vert = 0;
  if (!GridSpacing(grid, horz, vert)) return false;
  const double least = grid.Inches != 0 ? 0.0312 : 2.0;
  return horz >= least && vert >= least;
}

void EnableAt(QMenu& menu, std::initializer_list<int> positions, bool enable) {
  const QList<QAction*> actions = menu.actions();
  for (int position : positions)
    if (position < actions.size()) actions[position]->setEnabled(enable);
}

void CheckAt(QMenu& menu, int position, bool checked) {
  const QList<QAction*> actions = menu.actions();
  if (position >= actions.size()) return;
  actions[position]->setCheckable(true);
  actions[position]->setChecked(checked);
}

bool HasLabelClipboardData() { return IsClipboardFormatAvailable(LabelClipboardFormat()); }

}  // namespace

bool TLabWindow::Command(int id) {
  return FileCommand(id) || AddCommand(id) || EditCommand(id) || CanvasCommand(id) || LayoutCommand(id) ||
         KeyCommand(id);
}

// ---- File and Labels

bool TLabWindow::FileCommand(int id) {
  switch (id) {
    case 103: Save(); return true;
    case 104: SaveAs(); return true;
    case 105: Print(); return true;
    case 401: SelectLabelType(); return true;
    default: return false;
  }
}

void TLabWindow::Print() {
  // The print run comes with the printing work; until then only the missing label type is told.
  RequireLabelTypes(this);
}

void TLabWindow::SelectLabelType() {
  if (!::SelectLabelType(this, LabelType)) return;
  // "&Select" with a name that matches nothing keeps the type the label had.
  if (CurrentLabelType)
    LabelType = CurrentLabelType;
  else
    CurrentLabelType = LabelType;
  if (Canvas) Canvas->Reposition();
  UpdateScrollRange();
  if (LabelType) WritePrivateProfileString("Defaults", "NewLabel", LabelType->Name, ProgramFiles().IniFileName);
  Client()->update();
}

// ---- Edit and Objects

bool TLabWindow::AddCommand(int id) {
  using TAdd = void (TPasteWindow::*)();
  static const std::pair<int, TAdd> adds[] = {
      {301, &TPasteWindow::AddText},        {302, &TPasteWindow::AddBitmap},      {370, &TPasteWindow::AddMetaFile},
      {315, &TPasteWindow::AddSquare},      {310, &TPasteWindow::AddRectangle},   {316, &TPasteWindow::AddRoundRect},
      {311, &TPasteWindow::AddCircle},      {312, &TPasteWindow::AddEllipse},     {303, &TPasteWindow::AddSerial},
      {308, &TPasteWindow::AddDate},        {309, &TPasteWindow::AddTime},        {304, &TPasteWindow::AddImport},
      {338, &TPasteWindow::AddCommonInput}, {339, &TPasteWindow::AddUniqueInput}, {331, &TPasteWindow::AddClipText},
  };
  const TAdd* add = Find(adds, id);
  if (!add) return false;
  if (!Canvas) return true;
  const int before = Canvas->ChildCount();
  (Canvas.get()->**add)();
  // Undo after adding returns to the label with the new object in it. Kinds not built yet add
  // nothing and leave the undo point where it was.
  if (Canvas->ChildCount() > before) TakeUndoSnapshot();
  return true;
}

bool TLabWindow::EditCommand(int id) {
  using TOperation = void (TPasteWindow::*)();
  static const std::pair<int, TOperation> operations[] = {
      {201, &TPasteWindow::CutSelected},      {205, &TPasteWindow::PasteOleLink},   {206, &TPasteWindow::InsertOleObject},
      {220, &TPasteWindow::PasteAlignLeft},   {221, &TPasteWindow::PasteAlignRight}, {222, &TPasteWindow::PasteAlignTop},
      {223, &TPasteWindow::PasteAlignBottom}, {230, &TPasteWindow::PasteWidth},     {231, &TPasteWindow::PasteHeight},
      {232, &TPasteWindow::PasteBoth},        {260, &TPasteWindow::LockAll},        {261, &TPasteWindow::UnlockAll},
      {305, &TPasteWindow::EditSelected},     {306, &TPasteWindow::DeleteSelected}, {4020, &TPasteWindow::DeselectAll},
  };
  const TOperation* operation = Find(operations, id);
  if (!operation) return false;
  if (Canvas) (Canvas.get()->**operation)();
  return true;
}

bool TLabWindow::CanvasCommand(int id) {
  switch (id) {
    case 202:
      if (Canvas) Canvas->CopySelected();
      return true;
    case 203:
      if (!Canvas) return true;
      if (HasLabelClipboardData())
        Canvas->Paste(false);
      else
        Canvas->PasteOleEmbedded();
      return true;
    case 204:
      if (Canvas) Canvas->Paste(true);
      return true;
    case 280:
      if (Canvas && UndoSnapshot) RestoreSnapshot(*UndoSnapshot);
      return true;
    case 281:
      if (Canvas) TakeMark();
      return true;
    case 282:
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
    case 240: ToggleRulers(); return true;
    case 250: DefineGrid(); return true;
    case 251:
      ShowGrid = !ShowGrid;
      if (Canvas) Canvas->Invalidate();
      return true;
    case 252: Snapping = !Snapping; return true;
    default: return false;
  }
}

void TLabWindow::DefineGrid() {
  // The old dots are not drawn while the spacing is being changed.
  const bool shown = std::exchange(ShowGrid, false);
  const TGridSettings previous = Grid;
  if (TGridDialog(this, "GRID", &Grid).ExecDialog() == IDOK && !GridLargeEnough(Grid)) {
    Grid = previous;
    MessageBox(this, "Grid size too small", "Error", MB_OK | MB_ICONHAND);
  }
  ShowGrid = shown;
  if (Canvas) Canvas->Invalidate();
}

void TLabWindow::ToggleRulers() {
  ShowRulers = !ShowRulers;
  for (QWidget* part : {static_cast<QWidget*>(HorzRuler.get()), static_cast<QWidget*>(VertRuler.get()),
                        static_cast<QWidget*>(UnitsButton)})
    if (part) part->setVisible(ShowRulers);
  if (Canvas) Canvas->Reposition();
  Client()->update();
}

void TLabWindow::ToggleUnits() {
  MetricRulers = !MetricRulers;
  InvalidateRulers();
}

// ---- keys

bool TLabWindow::KeyCommand(int id) {
  switch (id) {
    case 4000: MoveSelected(-1, 0); return true;
    case 4001: MoveSelected(1, 0); return true;
    case 4002: MoveSelected(0, -1); return true;
    case 4003: MoveSelected(0, 1); return true;
    case 4010: SizeSelected(-1, 0); return true;
    case 4011: SizeSelected(1, 0); return true;
    case 4012: SizeSelected(0, -1); return true;
    case 4013: SizeSelected(0, 1); return true;
    default: return false;
  }
}

void TLabWindow::MoveSelected(int dx, int dy) {
  TLabObjWindow* obj = Canvas ? Canvas->Selected : nullptr;
  if (!obj || obj->Locked) return;
  if (Snapping) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  obj->MoveWindow(int16_t(obj->Attr.X + dx), int16_t(obj->Attr.Y + dy), obj->Attr.W, obj->Attr.H);
}

void TLabWindow::SizeSelected(int dw, int dh) {
  TLabObjWindow* obj = Canvas ? Canvas->Selected : nullptr;
  if (!obj) return;
  if (IsBitmapObject(*obj)) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  // No smaller than the mouse may make it.
  const QSize least = obj->MinTrackSize();
  const int w = obj->Attr.W + dw;
  const int h = obj->Attr.H + dh;
  if ((dw < 0 && w < std::max(1, least.width())) || (dh < 0 && h < std::max(1, least.height()))) return;
  obj->MoveWindow(obj->Attr.X, obj->Attr.Y, int16_t(w), int16_t(h));
}

// ---- menus and speed bar

void TLabWindow::InitMenuPopup(int popupIndex, QMenu* menu) {
  if (!menu) return;
  switch (popupIndex) {
    case 1: InitEditMenu(*menu); break;
    case 2: InitLayoutMenu(*menu); break;
    case 3: InitObjectsMenu(*menu); break;
    default: break;
  }
}

void TLabWindow::InitEditMenu(QMenu& menu) const {
  const bool selected = Canvas && Canvas->Selected;
  const bool labelData = HasLabelClipboardData();
  EnableAt(menu, {0}, UndoSnapshot != nullptr);
  EnableAt(menu, {1, 9}, true);
  EnableAt(menu, {2}, MarkSnapshot != nullptr);
  EnableAt(menu, {4, 5}, selected);
  EnableAt(menu, {8, 11, 12}, labelData);
  // There is no OLE data to link to or embed from yet: only the program's own objects paste.
  EnableAt(menu, {7}, false);
  EnableAt(menu, {6}, labelData);
}

void TLabWindow::InitLayoutMenu(QMenu& menu) const {
  EnableAt(menu, {0, 1, 2, 4, 6, 7}, true);
  CheckAt(menu, 1, ShowGrid);
  CheckAt(menu, 2, Snapping);
  CheckAt(menu, 4, ShowRulers);
}

void TLabWindow::InitObjectsMenu(QMenu& menu) const { EnableAt(menu, {12, 15}, Canvas && Canvas->Selected); }

void TLabWindow::Activate(bool active) {
  static constexpr int buttons[] = {103, 105, 206, 280, 301, 302, 370, 304, 338, 303,
                                    308, 309, 315, 310, 316, 311, 312, 331, 305, 306};
  TFrameServices* frame = FrameServices();
  for (int button : buttons) frame->EnableButton(button, active);
  if (!active) return;
  if (!Canvas || !Canvas->Selected) {
    frame->EnableButton(305, false);
    frame->EnableButton(306, false);
  }
  if (!UndoSnapshot) frame->EnableButton(280, false);
}
