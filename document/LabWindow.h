#pragma once
// The window that edits one label: the view and controller of its document (the canvas, file
// name, label type, modified flag, grid, mark and undo history; document/LabelDocument.h). It
// owns the canvas's view, the two rulers and the units button between them, reports what loading
// and saving the document met, asks before a changed label closes, scrolls when the label is
// larger than the window, and answers the label commands. Put into an MDI child by the frame, which passes it the
// commands it does not handle itself, the menu states to set and its activation.
//
// The client area is the window less the scroll bars that are shown; the canvas, rulers and
// button are placed in the coordinates of the scrolled area (Client()), which coincide with the
// client area's while the window is not scrolled.

#include "dialogs/GridSettings.h"
#include "document/LabelDocument.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class TCommandState;
class QPushButton;
class QScrollBar;
class TDC;
class TGlobalStream;
class TLabClientArea;
class TLabRulerWindow;
class TLabVertRuler;
class TLabelType;
class TLabPrinter;
struct TPrintJob;
enum class TPrintOutcome;
class TPasteView;
class TPasteWindow;

class TLabWindow : public QWidget {
  Q_OBJECT

  // First: the names below refer to its fields.
  const std::unique_ptr<TLabelDocument> Doc = std::make_unique<TLabelDocument>();

public:
  explicit TLabWindow(const QString& title = QStringLiteral("Untitled"), QWidget* parent = nullptr);
  ~TLabWindow() override;

  TLabelDocument& Document() const { return *Doc; }
  // The document's own fields, by the names the commands use.
  std::unique_ptr<TPasteWindow>& Canvas = Doc->Canvas;
  QString& FileName = Doc->FileName;  // the caption (windowTitle) is "Untitled" or this
  bool& Modified = Doc->Modified;
  bool& ShowGrid = Doc->ShowGrid;
  bool& Snapping = Doc->Snapping;
  TGridSettings& Grid = Doc->Grid;
  TLabelType*& LabelType = Doc->LabelType;
  std::unique_ptr<TGlobalStream>& MarkSnapshot = Doc->MarkSnapshot;
  bool ShowRulers = true;
  std::unique_ptr<TLabRulerWindow> HorzRuler;  // none until SetupWindow
  std::unique_ptr<TLabVertRuler> VertRuler;
  QPushButton* UnitsButton = nullptr;  // owned by the client area; none until SetupWindow
  bool MetricRulers = false;           // from the locale's measurement system

  // The default text style, the label type, the units button and rulers, then a new empty
  // canvas placed in the window.
  void SetupWindow();
  // Whether the window may close: when the label changed, the user may save it first (Yes), drop
  // the changes (No) or stay (Cancel).
  bool CanClose();
  // The document loads the file; the user is told what failed (an empty label shows, file name
  // and caption unchanged) and asked for a label type when the label's is missing. Returns
  // whether it loaded.
  bool LoadFromFile(const QString& name);
  // The document writes the label; on success the file becomes the window's. A failure is
  // reported and leaves the file on disk and the window as they were. Returns whether it saved.
  bool SaveToFile(const QString& name);
  // The speed bar buttons the window drives, as it gains or loses the active place.
  void Activate(bool active);
  // The states of the label commands of the main menu and the speed bar, by command.
  void UpdateCommandStates(TCommandState& state) const;
  // The label commands; false when the command is not one of them.
  virtual bool Command(int id);

  void SetModified() { Modified = true; }
  void TakeMark() { Doc->TakeMark(); }
  // Revert: the canvas as the mark holds it.
  void RestoreSnapshot(TGlobalStream& snapshot);

  // Undo and Redo, one change at a time. A change is whatever a command, a drag or an object's
  // menu did to the label; Checkpoint, called when one is complete, notes it.
  void Checkpoint() { Doc->Checkpoint(); }
  bool CanUndo() const { return UndoHistory().CanUndo(); }
  bool CanRedo() const { return UndoHistory().CanRedo(); }
  void Undo() { Doc->Undo(); }
  void Redo() { Doc->Redo(); }
  const TUndoHistory& UndoHistory() const { return Doc->History(); }

  // The scroll ranges from the sizes of canvas and client area; the scroll bars show when their
  // range is not 0.
  void UpdateScrollRange();
  QPoint ScrollRange() const;
  QPoint ScrollPosition() const;
  void ScrollTo(QPoint position);
  // The window's size handling: back to the top-left corner, the canvas placed again, the
  // scroll ranges, a repaint. A hidden window hears of its size only when shown: call it then.
  void WMSize();
  // The drop shadow of the label, in the scrolled area's coordinates.
  void Paint(TDC& dc);
  // A left press on the window's own area, outside canvas, rulers and button.
  void LeftButtonDown();

  // The label on screen at the zoom with the room the rulers take around it: the size the window
  // needs to show it whole.
  QSize sizeHint() const override;

  // The scrolled area: the canvas's view, the rulers and the button sit in it.
  QWidget* Client() const;
  // The client area: the window less the scroll bars the label's size on screen calls for.
  QSize ClientSize() const;
  // The same for a canvas of that outer size on screen.
  QSize ClientSizeFor(QSize canvas) const;

  // ---- zoom (LabWindowZoom.cpp). The label is shown at 25 to 800 %; its objects, the grid and
  // snapping keep their label pixels, which the files hold, so zooming never changes a label.
  // Label pixels are 96 to the inch whatever the screen reports; 100 % shows the label at its
  // real size, so the scale is the zoom times the screen's logical inch over 96.
  static constexpr int MinZoom = 25;
  static constexpr int MaxZoom = 800;
  int Zoom() const { return ZoomPercent; }
  double Scale() const { return ZoomPercent / 100.0 * ScreenScale(); }
  // Screen pixels per label pixel at 100 %.
  double ScreenScale() const;
  // The label point under anchor (in this window's coordinates; by default the middle of the
  // client area) stays where it is, as far as scrolling allows.
  void SetZoom(int percent, std::optional<QPoint> anchor = std::nullopt);
  // The next step of the zoom box's levels up or down from percent (25, 50, 75, 100, 150, 200,
  // 300, 400, 600, 800).
  static int NextZoom(int percent, int direction);
  static const std::vector<int>& ZoomLevels();
  // The canvas on screen: its outer size at the zoom (the one-pixel border stays one pixel),
  // and its rectangle in the scrolled area.
  QSize ScreenCanvasSize() const;
  QRect CanvasScreenRect() const;
  // A rectangle of the canvas's drawing area in label pixels, in screen pixels from the drawing
  // area's corner.
  QRect ToScreen(const QRect& labelRect) const;
  // Where a canvas of that outer size lies in a client area: centred with the rulers beside it,
  // never nearer the corner than 25 pixels (5 without rulers).
  static QPoint CentredPlace(QSize canvas, QSize client, bool rulers);
  TPasteView* View() const { return CanvasView.get(); }
  // Replaces the canvas (a new one, or one read from a file or snapshot) and creates its window.
  void InstallCanvas(std::unique_ptr<TPasteWindow> canvas);
  // Closes the canvas: window, canvas and objects destroyed.
  void CloseCanvas() { Doc->CloseCanvas(); }

  // The canvas's view, the rulers and the units button where the canvas lies on screen.
  void PlaceRulers();
  void InvalidateRulers();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  // ---- set-up and geometry (LabWindow.cpp)
  void NewCanvas();
  void CreateRulers();
  void LayoutClient(QSize client, QPoint range);
  void RestartHistory() { Doc->RestartHistory(); }
  void UpdateUndoButton() const;
  void LabelTypeDeleted(TLabelType* doomed, TLabelType* replacement);
  void Relayout();

  // ---- commands (LabWindowCommands.cpp)
  bool FileCommand(int id);
  bool CanvasCommand(int id);
  bool AddCommand(int id);
  bool EditCommand(int id);
  bool LayoutCommand(int id);
  bool KeyCommand(int id);
  void Save();
  // False when the file changed on disk since it was opened here and the user keeps it.
  bool MaySaveOver(const QString& name);
  void SaveAs();
  void Print();
  QString PrintTitle() const;
  void PrintPreview();
  void Export();
  // Print and Export: the command on a job of this label.
  void RunPrintCommand(TPrintOutcome (*command)(const TPrintJob&, TLabPrinter&));
  void DefineGrid();
  void ToggleRulers();
  void ToggleUnits();
  // False when the user cancelled.
  bool SelectLabelType();
  void ChooseMissingLabelType(const QString& designedFor);
  void MoveSelected(int dx, int dy);
  bool ZoomCommand(int id);
  // ---- Align Objects (LabWindowArrange.cpp)
  bool ArrangeCommand(int id);
  void UpdateArrangeStates(TCommandState& state) const;
  void SizeSelected(int dw, int dh);
  static bool CanPasteForeign(bool link);

  QWidget* Viewport = nullptr;
  TLabClientArea* ClientArea = nullptr;
  QScrollBar* HorzBar = nullptr;
  QScrollBar* VertBar = nullptr;
  std::unique_ptr<TPasteView> CanvasView;
  int LabelTypeListener = 0;
  int ZoomPercent = 100;
};
