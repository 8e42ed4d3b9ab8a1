#include "document/LabWindow.h"

#include "document/FrameServices.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "objects/TextStyle.h"
#include "platform/Beep.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ProgramFiles.h"
#include "stock/LabelTypes.h"
#include "stream/GlobalStream.h"
#include "stream/StreamRegistry.h"

#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <typeindex>

namespace {

constexpr int cmUndo = 280;
constexpr uint16_t BitmapObjectId = 2004;

// Bitmaps keep the size of their picture, so the keyboard does not size them.
bool IsBitmapObject(const TLabObjWindow& obj) {
  const TStreamRec* rec = FindStreamRec(std::type_index(typeid(obj)));
  return rec && rec->Id == BitmapObjectId;
}

}  // namespace

TLabWindow::TLabWindow(const QString& title, QWidget* parent) : QWidget(parent) {
  setWindowTitle(title);
  MetricRulers = QLocale().measurementSystem() == QLocale::MetricSystem;
  FrameServices()->NextUntitledCount();
  ClientArea = new QWidget(this);
  ClientArea->setAutoFillBackground(true);
  QPalette palette = ClientArea->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  ClientArea->setPalette(palette);
  CanvasView = std::make_unique<TPasteView>(ClientArea);
}

TLabWindow::~TLabWindow() {
  CanvasView->SetCanvas(nullptr);
  Canvas.reset();
  MarkSnapshot.reset();
  if (UndoSnapshot) DiscardUndoSnapshot();
}

// The client widget fills the window; a hidden window hears of its size only when shown.
QSize TLabWindow::ClientSize() const { return size(); }

void TLabWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ClientArea->setGeometry(rect());
  if (Canvas && Canvas->HasWindow()) Canvas->Reposition();
}

// ---- set-up

void TLabWindow::SetupWindow() {
  ResetDefaultTextStyle();
  LabelType = nullptr;
  if (LabelTypeCount() > 0) {
    LabelType = LabelTypeAt(0);
    const QString name =
        GetPrivateProfileString("Defaults", "NewLabel", LabelType->Name, ProgramFiles().IniFileName, 128);
    if (TLabelType* chosen = FindLabelType(name)) LabelType = chosen;
  }
  CurrentLabelType = LabelType;
  NewCanvas();
}

void TLabWindow::NewCanvas() { InstallCanvas(std::make_unique<TPasteWindow>(this)); }

void TLabWindow::InstallCanvas(std::unique_ptr<TPasteWindow> canvas) {
  CloseCanvas();
  Canvas = std::move(canvas);
  if (!Canvas) return;
  Canvas->SetParentWindow(this);
  Canvas->Attr.Style |= WS_VISIBLE;
  CanvasView->SetCanvas(Canvas.get());
  Canvas->MakeWindow();
  CanvasView->SyncGeometry();
}

void TLabWindow::CloseCanvas() {
  if (!Canvas) return;
  CanvasView->SetCanvas(nullptr);
  Canvas->CloseWindow();
  Canvas.reset();
}

void TLabWindow::PlaceRulers(int x, int y) {
  if (UnitsButton) UnitsButton->setGeometry(x - 19, y - 19, 19, 19);
}

void TLabWindow::InvalidateRulers() {
  if (HorzRuler) HorzRuler->update();
  if (VertRuler) VertRuler->update();
}

// ---- snapshots

std::unique_ptr<TGlobalStream> TLabWindow::Snapshot() const {
  auto snapshot = std::make_unique<TGlobalStream>(32760, GHND, true);
  if (Canvas) snapshot->Put(Canvas.get());
  snapshot->Truncate();
  return snapshot;
}

void TLabWindow::TakeUndoSnapshot() {
  UndoSnapshot = Snapshot();
  FrameServices()->EnableButton(cmUndo, true);
}

void TLabWindow::DiscardUndoSnapshot() {
  UndoSnapshot.reset();
  FrameServices()->EnableButton(cmUndo, false);
}

void TLabWindow::TakeMark() { MarkSnapshot = Snapshot(); }

void TLabWindow::RestoreSnapshot(TGlobalStream& snapshot) {
  CloseCanvas();
  snapshot.Seek(0);
  std::unique_ptr<TPasteWindow> canvas = snapshot.GetAs<TPasteWindow>();
  // A snapshot that cannot be read back leaves an empty label, never none.
  if (!canvas || snapshot.Status != stOk) canvas = std::make_unique<TPasteWindow>(this);
  snapshot.Status = stOk;
  InstallCanvas(std::move(canvas));
  Canvas->DeselectAll();
  DiscardUndoSnapshot();
}

// ---- commands

bool TLabWindow::Command(int id) {
  if (AddCommand(id) || EditCommand(id)) return true;
  switch (id) {
    case 251:
      ShowGrid = !ShowGrid;
      if (Canvas) Canvas->Invalidate();
      return true;
    case 252: Snapping = !Snapping; return true;
    case 280:
      if (Canvas && UndoSnapshot) RestoreSnapshot(*UndoSnapshot);
      return true;
    case 281:
      if (Canvas) TakeMark();
      return true;
    case 282:
      if (MarkSnapshot && Canvas) {
        RestoreSnapshot(*MarkSnapshot);
        update();
      }
      return true;
    case 4000: MoveSelected(-1, 0); return true;
    case 4001: MoveSelected(1, 0); return true;
    case 4002: MoveSelected(0, -1); return true;
    case 4003: MoveSelected(0, 1); return true;
    case 4010: SizeSelected(-1, 0); return true;
    case 4011: SizeSelected(1, 0); return true;
    case 4012: SizeSelected(0, -1); return true;
    case 4013: SizeSelected(0, 1); return true;
    default: return CanvasCommand(id);
  }
}

bool TLabWindow::AddCommand(int id) {
  using TAdd = void (TPasteWindow::*)();
  static const std::pair<int, TAdd> adds[] = {
      {315, &TPasteWindow::AddSquare}, {310, &TPasteWindow::AddRectangle}, {316, &TPasteWindow::AddRoundRect},
      {311, &TPasteWindow::AddCircle}, {312, &TPasteWindow::AddEllipse},
  };
  const auto found = std::find_if(std::begin(adds), std::end(adds), [id](const auto& add) { return add.first == id; });
  if (found == std::end(adds)) return false;
  if (Canvas) {
    (Canvas.get()->*found->second)();
    TakeUndoSnapshot();
  }
  return true;
}

bool TLabWindow::EditCommand(int id) {
  using TOperation = void (TPasteWindow::*)();
  static const std::pair<int, TOperation> operations[] = {
      {201, &TPasteWindow::CutSelected},      {220, &TPasteWindow::PasteAlignLeft}, {221, &TPasteWindow::PasteAlignRight},
      {222, &TPasteWindow::PasteAlignTop},    {223, &TPasteWindow::PasteAlignBottom}, {230, &TPasteWindow::PasteWidth},
      {231, &TPasteWindow::PasteHeight},      {232, &TPasteWindow::PasteBoth},      {260, &TPasteWindow::LockAll},
      {261, &TPasteWindow::UnlockAll},        {305, &TPasteWindow::EditSelected},   {306, &TPasteWindow::DeleteSelected},
      {4020, &TPasteWindow::DeselectAll},
  };
  const auto found =
      std::find_if(std::begin(operations), std::end(operations), [id](const auto& op) { return op.first == id; });
  if (found == std::end(operations)) return false;
  if (Canvas) (Canvas.get()->*found->second)();
  return true;
}

bool TLabWindow::CanvasCommand(int id) {
  switch (id) {
    case 202:
      if (Canvas) Canvas->CopySelected();
      return true;
    case 203:
      if (!Canvas) return true;
      if (IsClipboardFormatAvailable(LabelClipboardFormat()))
        Canvas->Paste(false);
      else
        Canvas->PasteOleEmbedded();
      return true;
    case 204:
      if (Canvas) Canvas->Paste(true);
      return true;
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
