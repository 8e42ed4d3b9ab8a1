#pragma once
// The label canvas: the white window inside a label window that holds the label's objects as its
// children, keeps the selection and the label's import settings, and is what a label file holds
// (one record of type 2001). Its view (document/PasteView.h) paints it and routes the mouse.

#include "import/ImportSettings.h"
#include "objects/ObjectHost.h"
#include "platform/windows/WindowsObject.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TDC;
class TLabObjWindow;
class TLabWindow;
class TLabelDocument;
class TPasteView;

// Child, visible, clip siblings, one-pixel border.
constexpr int32_t PasteWindowStyle = 0x54800000;

// The id of "Tagsmith Format", the clipboard format of one label object's record.
unsigned LabelClipboardFormat();

class TPasteWindow : public TWindowsObject, public TObjectHost {
public:
  static constexpr uint16_t StreamId = 2001;

  // document may be null (no label type: 500 x 250 pixels, no grid).
  explicit TPasteWindow(TLabelDocument* document);
  // Versions 0 to 4; a later version reads as 4. The objects come back windowless.
  explicit TPasteWindow(TStream& s);
  ~TPasteWindow() override;
  void Store(TStream& s) override;

  // The selection: every selected object shows its frame. Selected is the one chosen last (the
  // one whose kind the status line names and whose menu Modify Properties opens), none when
  // nothing is selected. Never saved.
  TLabObjWindow* Selected = nullptr;
  const std::vector<TLabObjWindow*>& Selection() const { return SelectedObjects; }
  bool IsSelected(const TLabObjWindow* obj) const;
  int16_t PixelWidth = 500;  // the label on screen, outer size including the border
  int16_t PixelHeight = 250;
  QString LabelTypeName;   // the label type it was designed for
  TImportSettings Import;  // shared by the label's import fields

  // The label it is the canvas of: label type, grid, file name, modified flag, history. Set when
  // the document installs it.
  TLabelDocument* Document = nullptr;
  // The label window that shows it, where it is placed and ruled; none in a print without one.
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
  // The grid dots, in client coordinates, when the document shows the grid; at a zoom of
  // scale the dots lie that much further apart, each still one pixel.
  virtual void Paint(TDC& dc, double scale = 1.0);

  // ---- what its objects ask of it
  TWindowsObject* HostWindow() override { return this; }
  bool InLabelWindow() const override { return Document != nullptr; }
  // A press on the object: it alone is selected, unless it is one of several selected already.
  void SelectObject(TLabObjWindow* obj) override;
  void RunPopupCommand(TLabObjWindow* obj, int id) override;
  void ForgetObject(TLabObjWindow* obj) override;
  QSize LabelClientSize() const override { return QSize(ClientWidth(), ClientHeight()); }
  QSize LabelOuterSize() const override { return QSize(Attr.W, Attr.H); }
  QWidget* OwnerWidget() const override { return ViewWidget(); }
  QPoint OwnerPoint(QPoint canvasPoint) const override;
  const TGridSettings* SnapGrid() const override;
  void ObjectMoved() override { InvalidateRulers(); }
  TImportSettings& ImportSettings() override { return Import; }
  QString LabelFileName() const override;
  void ObjectSetupFailed(const TLabObjWindow& obj, const QString& file) override;

  // ---- the canvas's operations
  virtual void SetLabelSize();
  // Obj performs cmCentreHorizontally and cmCentreVertically.
  virtual void CentreObject(TLabObjWindow* obj);
  void SetModified() override;
  virtual void RemoveAllObjects();
  virtual void LockAll();
  virtual void UnlockAll();
  virtual void DeleteSelected();
  virtual void EditSelected();
  virtual void DeselectAll();
  // Sizes from the label type and centres the canvas in its label window (if any), rulers beside it.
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
  // Clipboard data of another program, embedded (or linked) by the first kind that takes it.
  void PasteForeign(bool link);

  // Obj is a child or none: it alone is selected, every other frame goes.
  void Select(TLabObjWindow* obj);
  // Shift and a click: the object joins the selection, or leaves it when it was in it.
  void ToggleSelected(TLabObjWindow* obj);
  void AddToSelection(TLabObjWindow* obj);
  // Every object, the top-most chosen last.
  void SelectAll();
  // The objects whose area lies wholly within the rectangle (client coordinates), in addition to
  // those selected already when add.
  void SelectWithin(const QRect& band, bool add);
  // The selected objects bottom to top.
  std::vector<TLabObjWindow*> SelectionInStackingOrder() const;
  // The smallest rectangle holding the selected objects' areas; empty when none is selected.
  QRect SelectionBounds() const;
  // Every selected object moves by (dx, dy), its size and stacking unchanged.
  void MoveSelection(int dx, int dy, bool lockedToo);

  // The label as a record that depends on nothing but the label: no selection frames, the
  // canvas at the origin of its label window. Empty when it cannot be written.
  QByteArray StateRecord();
  // An object has asked to go (its creation was cancelled) and is still here.
  bool ClosePending() const;
  // A change by the user is complete: the document notes it for Undo.
  void Checkpoint();
  // A new windowless object whose parent reference is the canvas (not in the child list), or
  // null when the clipboard holds no readable object record or cannot be opened. Several
  // objects copied together lie on the clipboard as one record after another; this is the first.
  std::unique_ptr<TLabObjWindow> ReadClipboardObject();
  // Every object on the clipboard, up to the first record that cannot be read.
  std::vector<std::unique_ptr<TLabObjWindow>> ReadClipboardObjects(size_t limit = size_t(-1));

  // Adds a new object made by the kind's constructor: selected, centred, label modified.
  void AddObject(TLabObjWindow* obj);
  // Adds a new object of the kind whose add command this is; false when no kind has it.
  bool AddKind(int command);

  // The status line, the Modify Properties and Delete Object buttons and the rulers, for the
  // selection as it is.
  void ShowSelectionState();

  // Objects with the means to tell whether each is still there.
  using TGuarded = std::vector<std::pair<TLabObjWindow*, std::weak_ptr<void>>>;

private:
  // The label objects among the children, and the selected ones, with the means to tell whether
  // each is still there.
  TGuarded ObjectsGuarded() const;
  TGuarded GuardedSelection() const;
  void InvalidateRulers();
  // Selected objects whose window has gone leave the selection.
  void ForgetWindowless();
  void SyncView();
  void ShowSelection(bool enable);
  void PasteSeveral(std::vector<std::unique_ptr<TLabObjWindow>> pasted, bool keepPosition);
  // The clipboard object's stored rectangle, when there is a selection and a readable object.
  using TPlaceRule = std::function<QRect(const TWindowAttr& clipboard, const TWindowAttr& selected)>;
  void PlaceAgainstClipboard(const TPlaceRule& place);

  std::vector<TLabObjWindow*> SelectedObjects;
};
