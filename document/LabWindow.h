#pragma once
// The window that edits one label: it owns the canvas (and the canvas's view), holds the label
// type, file name, modified flag, grid settings and the undo and mark snapshots, and answers the
// label commands. Put into an MDI child by the frame.

#include "document/GridSettings.h"

#include <QString>
#include <QWidget>
#include <memory>

class QPushButton;
class TGlobalStream;
class TLabelType;
class TPasteView;
class TPasteWindow;

class TLabWindow : public QWidget {
  Q_OBJECT

public:
  explicit TLabWindow(const QString& title = QStringLiteral("Untitled"), QWidget* parent = nullptr);
  ~TLabWindow() override;

  std::unique_ptr<TPasteWindow> Canvas;
  QString FileName;  // null while untitled
  bool Modified = false;
  bool ShowGrid = false;
  bool Snapping = false;
  bool ShowRulers = true;
  TGridSettings Grid;
  TLabelType* LabelType = nullptr;  // one of LabelTypes, not owned; none when there are none
  std::unique_ptr<TGlobalStream> MarkSnapshot;
  std::unique_ptr<TGlobalStream> UndoSnapshot;
  QWidget* HorzRuler = nullptr;  // the rulers; none until they are built
  QWidget* VertRuler = nullptr;
  QPushButton* UnitsButton = nullptr;
  bool MetricRulers = false;

  // The default text style, the label type, then a new empty canvas placed in the window.
  void SetupWindow();

  void SetModified() { Modified = true; }
  void TakeUndoSnapshot();
  void DiscardUndoSnapshot();
  void TakeMark();
  // Undo (the undo snapshot) and Revert (the mark): the canvas as the snapshot holds it.
  void RestoreSnapshot(TGlobalStream& snapshot);

  // The widget the canvas's view sits in; its size is the client area.
  QWidget* Client() const { return ClientArea; }
  QSize ClientSize() const;
  TPasteView* View() const { return CanvasView.get(); }
  // Replaces the canvas (a new one, or one read from a file or snapshot) and creates its window.
  void InstallCanvas(std::unique_ptr<TPasteWindow> canvas);
  // Closes the canvas: window, canvas and objects destroyed.
  void CloseCanvas();

  // The rulers and the units button against the canvas at (x, y), which Reposition placed.
  void PlaceRulers(int x, int y);
  void InvalidateRulers();

  // The label commands; false when the command is not one of them.
  virtual bool Command(int id);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void NewCanvas();
  bool CanvasCommand(int id);
  bool AddCommand(int id);
  bool EditCommand(int id);
  void MoveSelected(int dx, int dy);
  void SizeSelected(int dw, int dh);
  std::unique_ptr<TGlobalStream> Snapshot() const;

  QWidget* ClientArea = nullptr;
  std::unique_ptr<TPasteView> CanvasView;
};
