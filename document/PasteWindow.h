#pragma once
// The label canvas: the white window inside a label window that holds the label's objects as its
// children, keeps the selection and the label's import settings, and is what a label file holds
// (one record of type 2001). Its view (document/PasteView.h) paints it and routes the mouse.

#include "platform/WindowsObject.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TDC;
class TLabObjWindow;
class TLabWindow;
class TPasteView;

// Child, visible, clip siblings, one-pixel border.
constexpr int32_t PasteWindowStyle = 0x54800000;

// The id of "Tagsmith Format", the clipboard format of one label object's record.
unsigned LabelClipboardFormat();

class TPasteWindow : public TWindowsObject {
public:
  static constexpr uint16_t StreamId = 2001;

  // parent may be null (no label type: 500 x 250 pixels, no grid).
  explicit TPasteWindow(TLabWindow* parent);
  // Versions 0 to 4; a later version reads as 4. The objects come back windowless.
  explicit TPasteWindow(TStream& s);
  ~TPasteWindow() override;
  void Store(TStream& s) override;

  TLabObjWindow* Selected = nullptr;  // never saved
  int16_t PixelWidth = 500;           // the label on screen, outer size including the border
  int16_t PixelHeight = 250;
  QString LabelTypeName;              // the label type it was designed for
  QString ImportFileName;             // null: asked for when printing
  QString ImportSeparator = ",";
  QString ImportQuote = "\"";
  uint16_t IgnoreFirstRecord = 0;
  uint16_t ImportAscii = 1;
  uint16_t ImportDbase = 0;

  // The owning label window (set again after a load); the objects read it.
  TLabWindow* LabelWindow = nullptr;
  void SetParentWindow(TLabWindow* parent) { LabelWindow = parent; }
  // The view that shows the canvas; it attaches and detaches itself.
  TPasteView* View = nullptr;
  QWidget* ViewWidget() const;

  // The drawing area inside the border, in the canvas's client coordinates.
  int ClientWidth() const { return Attr.W > 2 ? Attr.W - 2 : 0; }
  int ClientHeight() const { return Attr.H > 2 ? Attr.H - 2 : 0; }

  // ---- window
  // Children created, nothing selected, then Reposition.
  void SetupWindow() override;
  void WMMove() override;
  void WMSize() override;
  void Invalidate() override;
  // The grid dots, in client coordinates, when the label window shows the grid.
  virtual void Paint(TDC& dc);

  // ---- the canvas's operations
  virtual void SetLabelSize();
  // Obj performs 7002 and 7102.
  virtual void CentreObject(TLabObjWindow* obj);
  virtual void SetModified();
  virtual void RemoveAllObjects();
  virtual void LockAll();
  virtual void UnlockAll();
  virtual void AddText();
  // Kinds built later: these add nothing yet.
  virtual void AddBitmap();
  virtual void AddMetaFile();
  virtual void AddDate();
  virtual void AddTime();
  virtual void AddClipText();
  virtual void AddSerial();
  virtual void AddCommonInput();
  virtual void AddUniqueInput();
  virtual void AddRectangle();
  virtual void AddRoundRect();
  virtual void AddEllipse();
  virtual void AddCircle();
  virtual void AddSquare();
  virtual void AddImport();
  virtual void DeleteSelected();
  virtual void EditSelected();
  virtual void DeselectAll();
  // Sizes from the label type and centres the canvas in its label window, rulers beside it.
  virtual void Reposition();
  // False, doing nothing, without a selection or when the clipboard cannot be opened.
  virtual bool CopySelected();
  virtual void CutSelected();
  virtual void PasteAlignLeft();
  virtual void PasteAlignRight();
  virtual void PasteAlignTop();
  virtual void PasteAlignBottom();
  virtual void PasteWidth();
  virtual void PasteHeight();
  virtual void PasteBoth();
  // Centred on the label unless keepPosition (the place it was copied from).
  virtual void Paste(bool keepPosition);
  // OLE objects are not built yet: these do nothing.
  virtual void PasteOleEmbedded();
  virtual void PasteOleLink();
  virtual void InsertOleObject();

  // Obj is a child or none: the frame moves to it, the undo snapshot is taken (or dropped).
  void Select(TLabObjWindow* obj);
  // A new windowless object whose parent reference is the canvas (not in the child list), or
  // null when the clipboard holds no readable object record or cannot be opened.
  std::unique_ptr<TLabObjWindow> ReadClipboardObject();

  // Adds a new object made by the kind's constructor: selected, centred, label modified.
  void AddObject(TLabObjWindow* obj);

private:
  void InvalidateRulers();
  // The selected object's window has gone: no selection, no undo snapshot, buttons and status cleared.
  void ForgetSelected();
  void SyncView();
  void ShowSelection(bool enable);
  // The clipboard object's stored rectangle, when there is a selection and a readable object.
  using TPlaceRule = std::function<QRect(const TWindowAttr& clipboard, const TWindowAttr& selected)>;
  void PlaceAgainstClipboard(const TPlaceRule& place);
};
