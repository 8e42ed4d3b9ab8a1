#pragma once
// What a label object may ask of the canvas that holds it, and nothing more: the canvas
// implements it, and object tests use a small one of their own.

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class TLabObjWindow;
class TWindowsObject;
struct TGridSettings;
struct TImportSettings;

class TObjectHost {
public:
  virtual ~TObjectHost() = default;

  // The window object the label objects are children of.
  virtual TWindowsObject* HostWindow() = 0;
  // True once the canvas sits in a label window: before that, moves neither snap nor mark.
  virtual bool InLabelWindow() const = 0;
  // The object becomes the selection (none: nothing selected).
  virtual void SelectObject(TLabObjWindow* obj) = 0;
  // The object is going: the host forgets it if it held it as the selection.
  virtual void ForgetObject(TLabObjWindow* obj) = 0;
  virtual void SetModified() = 0;
  // The drawing area inside the canvas's border, and the canvas's outer size, in pixels.
  virtual QSize LabelClientSize() const = 0;
  virtual QSize LabelOuterSize() const = 0;
  // Owner of the objects' menus and dialogs; may be null.
  virtual QWidget* OwnerWidget() const = 0;
  // A point of the drawing area in the owner widget's coordinates (the label may be zoomed).
  virtual QPoint OwnerPoint(QPoint canvasPoint) const { return canvasPoint + QPoint(1, 1); }
  // The grid to snap to while snapping is on; null otherwise.
  virtual const TGridSettings* SnapGrid() const = 0;
  // An object moved or changed size: the rulers show its place.
  virtual void ObjectMoved() = 0;
  // The label's import settings, shared by its import fields.
  virtual TImportSettings& ImportSettings() = 0;
  // A command chosen from the object's pop-up menu. A host that selects several objects at once
  // carries the commands that suit a group out on each of them; by default it is the object's.
  virtual void RunPopupCommand(TLabObjWindow* obj, int id);
  // The label file the objects were read from or saved to; empty while the label is untitled.
  virtual QString LabelFileName() const { return {}; }
  // The file a name stored in the label (a picture, a linked document) stands for: as stored,
  // then beside the label file, then in the data folder; empty when there is none.
  QString ResolveStoredName(const QString& stored) const;
  // The object could not be set up: the file it needs is missing or unreadable. The command-line
  // print fails on it; the designer has told the user already.
  virtual void ObjectSetupFailed(const TLabObjWindow& obj, const QString& file) {}
};
