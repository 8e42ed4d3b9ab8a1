#include "document/LabelDocument.h"

#include "document/LabFile.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "document/StandInLabelType.h"
#include "objects/LabObjWindow.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"
#include "stock/LabelType.h"
#include "stock/LabelTypes.h"
#include "stream/GlobalStream.h"
#include "stream/Stream.h"

TLabelDocument::TLabelDocument() = default;

TLabelDocument::~TLabelDocument() {
  Canvas.reset();
  MarkSnapshot.reset();
}

TLabelType* TLabelDocument::DefaultLabelType() {
  // A damaged definition file may leave empty slots, the first among them.
  TLabelType* type = FirstLabelType();
  if (!type) return nullptr;
  const QString name = GetPrivateProfileString("Defaults", "NewLabel", type->Name, ProgramFiles().IniFileName, 128);
  TLabelType* chosen = FindLabelType(name);
  return chosen ? chosen : type;
}

void TLabelDocument::New() {
  InstallCanvas(std::make_unique<TPasteWindow>(this));
  RestartHistory();
}

TLoadResult TLabelDocument::Load(const QString& name, int16_t* status) {
  CloseCanvas();
  Failures.clear();
  DesignedFor.clear();
  int16_t read = stOk;
  std::unique_ptr<TPasteWindow> canvas = ReadLabelFile(name, read, &LastErrorInfo);
  if (status) *status = read;
  TLoadResult result = TLoadResult::Loaded;
  if (!canvas) {
    result = TLoadResult::Unreadable;
    canvas = std::make_unique<TPasteWindow>(this);
  } else {
    TLabelType* found = FindLabelType(canvas->LabelTypeName);
    if (!found) {
      result = TLoadResult::TypeMissing;
      DesignedFor = canvas->LabelTypeName;
    }
    // Until the user picks one, a type large enough that every object stays in view.
    LabelType = found ? found : StandInLabelType(canvas->PixelWidth, canvas->PixelHeight);
    // Before the objects are set up: they look for their files beside the label file.
    FileName = name;
  }
  InstallCanvas(std::move(canvas));
  Canvas->Reposition();
  Canvas->DeselectAll();
  // The objects report themselves as changed while their windows are made.
  Modified = false;
  TakeMark();
  RestartHistory();
  return result;
}

int16_t TLabelDocument::Save(const QString& name) {
  if (!Canvas) return stError;
  // name may be FileName itself.
  const QString target = name;
  const int16_t status = WriteLabelFile(target, *Canvas, &LastErrorInfo);
  if (status != stOk) return status;
  FileName = target;
  Modified = false;
  TakeMark();
  SavedState = Canvas->StateRecord();
  return status;
}

QString TLabelDocument::ResolveStoredName(const QString& stored) const {
  return ResolvePicturePath(stored, FileName, ProgramFiles().Folder);
}

void TLabelDocument::ObjectSetupFailed(const TLabObjWindow& obj, const QString& file) {
  Failures.push_back({obj.Description, file});
}

void TLabelDocument::InstallCanvas(std::unique_ptr<TPasteWindow> canvas) {
  CloseCanvas();
  Canvas = std::move(canvas);
  if (!Canvas) return;
  Canvas->Document = this;
  Canvas->Attr.Style |= WS_VISIBLE;
  if (CanvasInstalled) CanvasInstalled(*Canvas);
  Canvas->MakeWindow();
  if (Canvas->View) Canvas->View->SyncGeometry();
}

void TLabelDocument::CloseCanvas() {
  if (!Canvas) return;
  if (Canvas->View) Canvas->View->SetCanvas(nullptr);
  // The canvas goes whatever its objects would answer: asking them here could not keep it.
  Canvas->DestroyWindow();
  Canvas.reset();
}

// ---- mark, Undo and Redo

void TLabelDocument::TakeMark() {
  if (Canvas) MarkSnapshot = std::make_unique<TGlobalStream>(Canvas->StateRecord(), GHND, true);
}

void TLabelDocument::RestoreState(const QByteArray& state) {
  CloseCanvas();
  TGlobalStream snapshot(state, GHND, false);
  std::unique_ptr<TPasteWindow> canvas = snapshot.GetAs<TPasteWindow>();
  // A snapshot that cannot be read back leaves an empty label, never none.
  if (!canvas || snapshot.Status != stOk) canvas = std::make_unique<TPasteWindow>(this);
  InstallCanvas(std::move(canvas));
  Canvas->DeselectAll();
  // Changed is what differs from the file, however the label got back to it.
  Modified = Canvas->StateRecord() != SavedState;
}

void TLabelDocument::RestartHistory() {
  SavedState = Canvas ? Canvas->StateRecord() : QByteArray();
  Steps.Reset(SavedState);
  NotifyHistory();
}

void TLabelDocument::Checkpoint() {
  // A cancelled new object is about to go again: no change to note, then or when it has gone.
  if (!Canvas || Canvas->ClosePending()) return;
  if (Steps.Record(Canvas->StateRecord())) NotifyHistory();
}

bool TLabelDocument::Undo() { return StepTo(Steps.Undo()); }

bool TLabelDocument::Redo() { return StepTo(Steps.Redo()); }

bool TLabelDocument::StepTo(const QByteArray& state) {
  if (state.isNull()) return false;
  RestoreState(state);
  // Placed again, the label may read a little differently (its type's name).
  Steps.Rebase(Canvas->StateRecord());
  NotifyHistory();
  return true;
}

void TLabelDocument::Rebase() {
  if (Canvas) Steps.Rebase(Canvas->StateRecord());
}

void TLabelDocument::NotifyHistory() const {
  if (HistoryChanged) HistoryChanged();
}
