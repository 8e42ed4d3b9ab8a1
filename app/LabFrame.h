#pragma once
// The main window: menu 100, the speed bar along the top, the status line along the bottom and
// between them the workspace that holds the label windows. It handles the commands that concern
// no single label (files, label definitions, windows, help) and passes every other command to
// the active label window. It owns the program's printer object and is what the label windows
// reach through TFrameServices.

#include "app/MainMenu.h"
#include "document/FrameServices.h"
#include "platform/windows/CommandState.h"

#include <QBrush>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class QMdiSubWindow;
class QMenu;
class THelpWindow;
class TLabPrinter;
class TLabWindow;
class TPropertiesPanel;
class TSpeedBar;
class TStatusLine;

class TLabFrame : public QMainWindow, public TFrameServices {
  Q_OBJECT

public:
  explicit TLabFrame(const QString& commandLine, QWidget* parent = nullptr);
  ~TLabFrame() override;

  // Loads the label definition file, then opens the file the command line names, or else a
  // new label window.
  void SetupWindow();

  // A menu, accelerator or speed bar command; false when neither the frame nor the active label
  // window handles it (none open, or not a command of theirs).
  virtual bool Command(int id);

  // The tiled picture on the workspace.
  void SetWorkspaceGraphics(bool on);
  bool WorkspaceGraphics() const { return Graphics; }

  // ---- TFrameServices
  void SetStatusText(const QString& text) override;
  void EnableButton(int command, bool enable) override;
  int NextUntitledCount() override { return ++UntitledCount; }
  bool ShuttingDown() const override { return Closing; }
  void ZoomChanged(int percent) override;
  void SelectionChanged() override;

  // ---- the parts
  QMdiArea* Workspace() const { return Client.get(); }
  TStatusLine* StatusLine() const { return Status.get(); }
  TSpeedBar* SpeedBar() const { return Bar.get(); }
  TLabPrinter& Printer() const { return *LabelPrinter; }
  // File, Open Recent: filled as it opens.
  QMenu* RecentFilesMenu() const { return RecentMenu; }
  // The pop-ups of menu 100 by position (TMainPopup).
  QMenu* MenuPopup(int index) const { return MenuPopups.at(size_t(index)); }
  TPropertiesPanel* PropertiesPanel() const { return Panel; }
  // None until help was first asked for.
  THelpWindow* HelpWindow() const { return Help.get(); }

  // The label window the commands go to: the workspace's current one, none when none is open.
  TLabWindow* ActiveLabWindow() const;
  // In the order they were opened.
  std::vector<TLabWindow*> LabWindows() const;
  // Every label window agrees to close (each asks about its changes); the first refusal ends
  // the asking and nothing closes.
  bool CanClose();

  // New (101): a new label window on the NewLabel label type.
  TLabWindow* NewLabWindow();
  // A new label window that then loads the file; none when the file did not load (the user was
  // told why, and no empty window stays behind).
  TLabWindow* OpenLabWindow(const QString& fileName);
  // Cascade: every window at least its label's size, none outside the workspace.
  void Cascade();
  // Tile (sideBySide) and Tile on Top (one above the other).
  void TileChildren(bool sideBySide);
  // The minimized label windows in rows along the bottom of the workspace.
  void ArrangeIcons();

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenu();
  void BuildSpeedBar();
  void BuildAccelerators();
  void LayoutClient();
  void InitMenuPopup(int index);
  void UpdateCommandStates();
  static std::vector<int> LabelCommands();
  void ListWindows(QMenu& menu);
  void PlaceWorkspaceItem(QMenu& menu);
  void ChildActivationChanged();
  void DisableLabelButtons();
  void ConnectCommand(QAction* action, int command);
  void ConnectCommands(QMenu& menu);
  QString NextUntitledTitle() const;
  static int CascadeStep(const QMdiSubWindow& child);
  QRect NextChildPlace(int step) const;

  void KeepActive(QMdiSubWindow* sub);
  void ListRecentFiles();
  void OpenRecentFile(const QString& fileName);
  void WatchFileName(TLabWindow& window);
  void OpenFile();
  void NewFromSample();
  void ToggleWorkspaceGraphics();
  void ShowHelp(const QString& page);
  void About();
  // The calibration of the chosen printer, on the active window's stock (else the current one).
  void CalibratePrinter();

  QString CommandLine;
  int UntitledCount = 0;
  bool Graphics = false;
  bool Closing = false;
  QPixmap BackgroundBitmap;
  QBrush PlainBackground;
  QWidget* ClientArea = nullptr;  // the central widget: status line, bar and workspace
  std::unique_ptr<TStatusLine> Status;
  std::unique_ptr<TSpeedBar> Bar;
  std::unique_ptr<QMdiArea> Client;
  std::array<QMenu*, MainPopupCount> MenuPopups{};
  std::unique_ptr<TLabPrinter> LabelPrinter;
  std::unique_ptr<THelpWindow> Help;
  TCommandState Commands;          // menu items and speed buttons, in step
  QPointer<TLabWindow> Activated;  // the label window last told it is active
  QMenu* RecentMenu = nullptr;     // File, Open Recent
  TPropertiesPanel* Panel = nullptr;
};
