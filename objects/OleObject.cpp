#include "objects/OleObject.h"

#include "dialogs/InsertOleDialog.h"
#include "objects/ObjectHost.h"
#include "objects/OlePicture.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/DesktopServer.h"
#include "platform/desktop/FileUse.h"
#include "platform/desktop/Opener.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/desktop/VisibleName.h"
#include "platform/draw/DC.h"
#include "platform/draw/MulDiv.h"
#include "platform/windows/MessageBox.h"
#include "stream/Real48.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace {

constexpr const char* OleCaption = QT_TRANSLATE_NOOP("Message", "OleObject");
// The size of a new object whose picture is too small to see or has no size.
constexpr int SmallestPictureSide = 2;
constexpr int SmallPictureSize = 92;

QWidget* Owner(TObjectHost* host) { return host ? host->OwnerWidget() : nullptr; }

int ScreenSide(int hiMetric, int pixelsPerInch) { return MulDiv(hiMetric, pixelsPerInch, 2540); }

// Whether the desktop has an application for the kind, or for a kind it is a special case of.
bool DesktopOpens(const TDocumentKind& kind) {
  const TDesktopApps apps;
  QStringList types{kind.MimeType};
  types += QMimeDatabase().mimeTypeForName(kind.MimeType).allAncestors();
  return std::any_of(types.begin(), types.end(),
                     [&apps](const QString& type) { return !apps.DefaultApp(type).isEmpty(); });
}

bool OpenerAvailable() { return !QStandardPaths::findExecutable(OpenerCommand()).isEmpty(); }

}  // namespace

void ShowOleFailure(QWidget* owner, TOleStatus status, const QString& why) {
  QString text =
      status == OLE_ERROR_LAUNCH
          ? QCoreApplication::translate("Message", "Failed to start OLE Server - have you moved or deleted it?")
          : QCoreApplication::translate("Message", "Warning: OLE operation failed, error code = %1.").arg(int(status));
  if (!why.isEmpty()) text += "\n\n" + why;
  MessageBox(owner, text, OleCaption, MB_OK | MB_ICONEXCLAMATION);
}

TOleObject::TOleObject(TObjectHost* host, const TOleData& data) : TLabObjWindow(host) {
  Description = "Ole Object";
  MenuId = OleMenuId;
  Record.HasData = true;
  Record.Data = data;
  QSize bounds;
  QueryBounds(&bounds);
  const int w = ScreenSide(bounds.width(), ScreenPixelsX);
  const int h = ScreenSide(bounds.height(), ScreenPixelsY);
  Attr.W = int16_t(w < SmallestPictureSide ? SmallPictureSize : std::min(w, 32767));
  Attr.H = int16_t(h < SmallestPictureSide ? SmallPictureSize : std::min(h, 32767));
}

TOleObject::TOleObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TOleObject");
  Record = TOleRecord(s);
  MenuId = OleMenuId;
}

TOleObject::~TOleObject() = default;

void TOleObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  Record.Store(s);
}

// ---- making objects

TLabObjWindow* TOleObject::Paste(TObjectHost* host, bool link) {
  QWidget* owner = Owner(host);
  if (!OpenClipboard(owner)) {
    MessageBox(owner, QT_TRANSLATE_NOOP("Message", "Clipboard Unavailable"), QT_TRANSLATE_NOOP("Message", "Error"),
               MB_OK | MB_ICONHAND);
    return nullptr;
  }
  TOleData data;
  QString why;
  const bool made = TDesktopServer::FromClipboard(link, &data, &why);
  CloseClipboard();
  if (!made) {
    ShowOleFailure(owner, OLE_ERROR_CLIPBOARD, why);
    return nullptr;
  }
  auto* obj = new TOleObject(host, data);
  // The user chose the file just now; a label opened later asks again.
  if (link) obj->Server().TrustLink();
  return obj;
}

bool TOleObject::CanPaste(bool link) { return ClipboardHasFiles() || (!link && ClipboardHasImage()); }

TLabObjWindow* TOleObject::Insert(TObjectHost* host) {
  QWidget* owner = Owner(host);
  QString className;
  if (TInsertOleDialog(owner, "INSERTOLE", &className).ExecDialog() != IDOK) return nullptr;
  TOleData data;
  QString why;
  if (!TDesktopServer::NewDocument(TDocumentKind::ForMimeType(className), &data, &why)) {
    ShowOleFailure(owner, OLE_ERROR_CLASS, why);
    return nullptr;
  }
  auto* obj = new TOleObject(host, data);
  // A new document nobody can edit is no object: its creation failed.
  if (obj->Activate()) return obj;
  delete obj;
  return nullptr;
}

// ---- window

void TOleObject::SetupWindow() {
  TLabObjWindow::SetupWindow();
  if (!Record.HasData || !Record.Data.IsLinked()) return;
  // The label's file name is known by now: the link is looked for beside it.
  FollowLink();
}

// Only while its application still has the document open can changes be lost: one that was
// closed already saved what it was going to save, and the object has taken it.
bool TOleObject::CanClose() {
  if (!IsOpen() || !FileInUse(OpenFile())) return true;
  return MessageBox(OwnerWidget(), QT_TRANSLATE_NOOP("Message", "Ole Object is currently open. Continue anyway?"),
                    OleCaption, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

void TOleObject::Paint(TDC& dc) {
  const TRect area = ClientRect();
  const TPicture& picture = Picture();
  if (!picture.IsNull()) return picture.Paint(dc, area);
  // No data, or none that can be drawn: an outline keeps the object in sight and in reach.
  const TPen pen = dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  const TBrush brush = dc.SelectBrush(StockBrush(NULL_BRUSH));
  dc.Rectangle(area.Left, area.Top, area.Right, area.Bottom);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void TOleObject::Print(TDC& dc, TPrintContext& context) {
  const TPicture& picture = Picture();
  if (!picture.IsNull()) picture.Print(dc, PrintRect);
}

const TPicture& TOleObject::Picture() {
  if (!Shown) Shown = Record.HasData ? OlePicture(Record.Data) : TPicture();
  return *Shown;
}

bool TOleObject::Command(int id) {
  switch (id) {
    case cmActivateOle: Activate(); return true;
    case cmOriginalAspectRatio: KeepAspectRatio(); return true;
    case cmServerSize: ServerSize(); return true;
    default: return TLabObjWindow::Command(id);
  }
}

void TOleObject::EditAction() { Activate(); }

// ---- the document in its application

TDesktopServer& TOleObject::Server() {
  if (!DesktopServer) DesktopServer = std::make_unique<TDesktopServer>(Record.Data, [this] { DataChanged(); });
  // An untitled label has no folder (and never the working folder).
  const QString label = Host ? Host->LabelFileName() : QString();
  DesktopServer->SetLabelFolder(label.isEmpty() ? QString() : QFileInfo(label).absolutePath());
  return *DesktopServer;
}

bool TOleObject::Activate() {
  // Without data there is no document to open.
  if (!Record.HasData) return false;
  QWidget* owner = OwnerWidget();
  const TOleData& data = Record.Data;
  if (data.IsStatic()) {
    ShowOleFailure(owner, OLE_ERROR_STATIC, "The object is a picture only; there is no document to edit.");
    return false;
  }
  if (!AgreedToLink()) return false;
  QString why;
  const TDocumentKind kind = Server().OpenKind(&why);
  if (!kind.IsValid()) {
    ShowOleFailure(owner, data.IsLinked() ? OLE_ERROR_OPEN : OLE_ERROR_CLASS, why);
    return false;
  }
  if (!DesktopOpens(kind) || !OpenerAvailable()) {
    const QString name = kind.Description.isEmpty() ? data.ClassName.Text() : kind.Description;
    ShowOleFailure(
        owner, OLE_ERROR_LAUNCH,
        QCoreApplication::translate("Message", "No application of this desktop opens %1 documents.").arg(name));
    return false;
  }
  if (Server().Activate(&why)) return true;
  ShowOleFailure(owner, data.IsLinked() ? OLE_ERROR_OPEN : OLE_ERROR_STREAM, why);
  return false;
}

bool TOleObject::AgreedToLink() {
  TDesktopServer& server = Server();
  if (!server.LinkNeedsConsent()) return true;
  const QString file = TDesktopServer::LinkedFile(Record.Data, QString());
  const QString text =
      QString(
          "This label links to the file %1, which is outside the label's folder and your documents.\n\n"
          "Open it?")
          .arg(VisibleName(QFileInfo(file).absoluteFilePath()));
  if (MessageBox(OwnerWidget(), text, OleCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
  server.TrustLink();
  return true;
}

void TOleObject::FollowLink() {
  QString why;
  // A link whose file is not there keeps the picture it was saved with; a print without the
  // designer fails on it.
  if (!Server().FollowLink(&why) && Host) Host->ObjectSetupFailed(*this, Record.Data.TopicName.Text());
}

bool TOleObject::IsOpen() const { return DesktopServer && DesktopServer->IsOpen(); }

QString TOleObject::OpenFile() const { return DesktopServer ? DesktopServer->OpenFile() : QString(); }

void TOleObject::DataChanged() {
  Shown.reset();
  Refresh();
}

// ---- sizing

bool TOleObject::QueryBounds(QSize* hiMetric) const {
  *hiMetric = Record.HasData ? OleBounds(Record.Data) : QSize();
  return !hiMetric->isEmpty();
}

void TOleObject::KeepAspectRatio() {
  QSize bounds;
  if (!QueryBounds(&bounds)) return;
  const double ratio = AsReal48(double(bounds.width()) / bounds.height());
  const int width = ClientRect().Width();
  SetAreaSize(width, int(std::nearbyint(width / ratio)));
}

void TOleObject::ServerSize() {
  QSize bounds;
  if (!QueryBounds(&bounds)) return;
  // The window takes the picture's size less the frame on each side, so the area comes out
  // smaller than the picture by twice the frame.
  const int w = ScreenSide(bounds.width(), ScreenPixelsX) - 2 * FrameX();
  const int h = ScreenSide(bounds.height(), ScreenPixelsY) - 2 * FrameY();
  MoveWindow(Attr.X, Attr.Y, int16_t(std::clamp(w, 1, 32767)), int16_t(std::clamp(h, 1, 32767)));
}
