#pragma once
// An OLE object: a document of another application embedded in the label (its bytes kept in the
// label file) or linked to its file, shown by its presentation picture. Its data is OLE 1.0 data
// as the old program stored it (stream/OleRecord.h), read and written back unchanged; on this
// platform the desktop's applications are its servers (platform/DesktopServer.h). Activating it
// opens the document in the application the desktop opens its kind with; whenever that
// application saves, the object takes the new document, repaints and marks its label modified.
//
// A failed activation, drawing or sizing leaves the object and its data as they were: only a
// failed creation removes an object (its hooks then make none).

#include "objects/LabObjWindow.h"
#include "platform/draw/Picture.h"
#include "stream/OleRecord.h"

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class TDesktopServer;

// The old library's status numbers, for the ones this platform meets.
enum TOleStatus : int {
  OLE_OK = 0,
  OLE_ERROR_STREAM = 5,      // the document cannot be written out for its application
  OLE_ERROR_STATIC = 6,      // a picture only: nothing to edit
  OLE_ERROR_CLIPBOARD = 11,  // the clipboard holds nothing an object can be made of
  OLE_ERROR_CLASS = 20,      // a kind of document this desktop does not know
  OLE_ERROR_OPEN = 33,       // a linked file that cannot be found
  OLE_ERROR_LAUNCH = 35,     // no application opens the kind, or the opener cannot start
};

// The object's message for a failed operation, with the reason below it.
void ShowOleFailure(QWidget* owner, TOleStatus status, const QString& why);

class TOleObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2018;
  static constexpr uint16_t OleMenuId = 112;

  // A new object of data, at 0, 0 and the size of its picture on the screen.
  TOleObject(TObjectHost* host, const TOleData& data);
  // Version 0 records always hold data.
  explicit TOleObject(TStream& s);
  ~TOleObject() override;
  void Store(TStream& s) override;

  TOleRecord Record;

  // ---- the table's hooks
  // Paste (embedded) and Paste Link: the clipboard's one file, or its picture; null, after the
  // message, when no object can be made of it.
  static TLabObjWindow* Paste(TObjectHost* host, bool link);
  static bool CanPaste(bool link);
  // Insert Object: a new document of the kind chosen in "INSERTOLE", opened in its application;
  // null when the dialog is cancelled or the document cannot be made or opened.
  static TLabObjWindow* Insert(TObjectHost* host);

  // A linked object follows its file from now on (once its label's place is known).
  void SetupWindow() override;
  // Asks while the document is open in its application.
  bool CanClose() override;
  void Paint(TDC& dc) override;
  void Print(TDC& dc, TPrintContext& context) override;
  bool Command(int id) override;
  // Double click: activate.
  void EditAction() override;

  // Opens the document in its application; false, after the message, when it cannot.
  bool Activate();
  // The document has been handed to its application, which may still hold changes.
  bool IsOpen() const;
  // The file the application edits (embedded: the private copy) or the linked file; empty when none.
  QString OpenFile() const;
  // The picture's size in 0.01 mm; false when the object has none.
  bool QueryBounds(QSize* hiMetric) const;

private:
  TDesktopServer& Server();
  void FollowLink();
  void DataChanged();
  const TPicture& Picture();
  // 3001: the client width kept, the height from the picture's proportions.
  void KeepAspectRatio();
  // 3002: the picture's size on the screen, less the frame.
  void ServerSize();

  std::unique_ptr<TDesktopServer> DesktopServer;
  std::optional<TPicture> Shown;  // made from the data when first drawn
};
