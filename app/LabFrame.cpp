#include "app/LabFrame.h"

#include "app/AboutDialog.h"
#include "app/Accelerators.h"
#include "app/HelpWindow.h"
#include "app/MdiTiling.h"
#include "app/PropertiesPanel.h"
#include "app/RecentFiles.h"
#include "app/SampleDialog.h"
#include "app/SampleLabels.h"
#include "app/SpeedBar.h"
#include "app/StatusLine.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StandInLabelType.h"
#include "objects/ObjectKinds.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MainWindow.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Translate.h"
#include "print/CalibrationDialog.h"
#include "print/LabPrinter.h"
#include "stock/FeedDialog.h"
#include "stock/LabDialogs.h"
#include "stock/LabelTypes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

// A label window's frame in the workspace: closing it asks the label window first.
class TLabChild : public QMdiSubWindow {
protected:
  void closeEvent(QCloseEvent* event) override {
    auto* window = qobject_cast<TLabWindow*>(widget());
    if (window && !window->CanClose()) {
      event->ignore();
      return;
    }
    QMdiSubWindow::closeEvent(event);
  }
};

// The speed bar: command, and the gap before the button. The object kinds' buttons come between
// Printer Setup and Modify Properties, in the order of the table of kinds.
struct TButtonSpec {
  int Command;
  int Gap;
};

std::vector<TButtonSpec> SpeedButtons() {
  std::vector<TButtonSpec> buttons{{cmNew, 0},    {cmOpen, 0},         {cmSave, 0},        {cmUndo, 10},
                                   {cmPrint, 10}, {cmPrintPreview, 0}, {cmPrinterSetup, 0}};
  int gap = 10;
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.ButtonText) buttons.push_back({kind.AddCommand, std::exchange(gap, 0)});
  buttons.push_back({cmModifyProperties, 10});
  buttons.push_back({cmDeleteObject, 0});
  return buttons;
}

QMdiSubWindow* SubWindowOf(TLabWindow& window) { return qobject_cast<QMdiSubWindow*>(window.parentWidget()); }

}  // namespace

TLabFrame::TLabFrame(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), CommandLine(commandLine), BackgroundBitmap(":/images/BACK1.png"),
      ClientArea(new QWidget(this)), LabelPrinter(std::make_unique<TLabPrinter>()) {
  setObjectName("TagwrightApp");
  setWindowTitle("Tagwright");
  setWindowIcon(QIcon(":/images/MAIN.png"));
  setCentralWidget(ClientArea);
  Status = std::make_unique<TStatusLine>(ClientArea);
  Bar = std::make_unique<TSpeedBar>(ClientArea, Status.get());
  Client = std::make_unique<QMdiArea>(ClientArea);
  PlainBackground = Client->background();
  ClientArea->installEventFilter(this);
  Panel = new TPropertiesPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, Panel);
  BuildMenu();
  BuildSpeedBar();
  BuildAccelerators();
  connect(Client.get(), &QMdiArea::subWindowActivated, this, &TLabFrame::ChildActivationChanged);
  connect(Status.get(), &TStatusLine::ZoomChosen, this, [this](int percent) {
    if (TLabWindow* window = ActiveLabWindow()) {
      window->SetZoom(percent);
      window->setFocus();
    }
  });
  SetLabelPrinter(LabelPrinter.get());
  SetFrameServices(this);
  SetMainWindow(this);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  resize(std::min(1000, room.width()), std::min(720, room.height()));
}

TLabFrame::~TLabFrame() {
  Closing = true;
  disconnect(Client.get(), nullptr, this, nullptr);
  // The label windows go first, while the services they call still answer.
  for (QMdiSubWindow* sub : Client->subWindowList()) delete sub;
  Help.reset();
  SetFrameServices(nullptr);
}

// ---- building

void TLabFrame::BuildMenu() {
  for (const TMenuItem& popup : MainMenu().Items) {
    QMenu* menu = menuBar()->addMenu(TranslatedMenuText(popup.Text));
    ::BuildMenu(*menu, popup.Items);
    ConnectCommands(*menu);
    const int index = int(menuBar()->actions().size()) - 1;
    MenuPopups.at(size_t(index)) = menu;
    connect(menu, &QMenu::aboutToShow, this, [this, index] { InitMenuPopup(index); });
  }
  MenuPopups.at(LayoutPopup)->addAction(Panel->toggleViewAction());
  for (QMenu* menu : MenuPopups) Commands.AttachMenu(menu);
  Commands.Enable(cmRightMouseHint, false);
  if (QAction* recent = FindMenuCommand(*MenuPopups.at(FilePopup), cmOpenRecent)) {
    RecentMenu = new QMenu(this);
    recent->setMenu(RecentMenu);
    connect(RecentMenu, &QMenu::aboutToShow, this, &TLabFrame::ListRecentFiles);
    ListRecentFiles();
  }
}

// ---- recent files

void TLabFrame::ListRecentFiles() {
  RecentMenu->clear();
  const QStringList files = TRecentFiles(ProgramFiles().IniFileName).Files();
  for (qsizetype i = 0; i < files.size(); ++i) {
    QAction* item = RecentMenu->addAction(QString("&%1 %2").arg(i + 1).arg(files[i]));
    connect(item, &QAction::triggered, this, [this, name = files[i]] { OpenRecentFile(name); });
  }
  if (files.isEmpty()) RecentMenu->addAction("No Recent Files")->setEnabled(false);
  RecentMenu->addSeparator();
  QAction* clear = RecentMenu->addAction("&Clear List");
  clear->setEnabled(!files.isEmpty());
  // The entry of a sub-menu greys out when none of its commands can be chosen: this one never does.
  for (QAction* item : RecentMenu->actions()) SetMenuCommand(item, cmOpenRecent);
  connect(clear, &QAction::triggered, this, [] { TRecentFiles(ProgramFiles().IniFileName).Clear(); });
}

// A file that has gone since leaves the list, with a word why.
void TLabFrame::OpenRecentFile(const QString& fileName) {
  if (!OpenLabWindow(fileName)) TRecentFiles(ProgramFiles().IniFileName).Remove(fileName);
}

// A label window's caption is the absolute name of its file once it has one: loaded or saved.
void TLabFrame::WatchFileName(TLabWindow& window) {
  connect(&window, &QWidget::windowTitleChanged, this, [](const QString& title) {
    if (QFileInfo(title).isAbsolute() && QFileInfo(title).isFile()) TRecentFiles(ProgramFiles().IniFileName).Add(title);
  });
}

void TLabFrame::ConnectCommands(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu())
      ConnectCommands(*sub);
    else if (const int command = MenuCommand(action))
      ConnectCommand(action, command);
  }
}

void TLabFrame::ConnectCommand(QAction* action, int command) {
  connect(action, &QAction::triggered, this, [this, command] { Command(command); });
}

void TLabFrame::BuildSpeedBar() {
  for (const TButtonSpec& button : SpeedButtons()) {
    if (TSpeedButton* added = Bar->AddButton(button.Command, QString::number(button.Command), button.Gap))
      Commands.AttachButton(added, button.Command);
  }
  connect(Bar.get(), &TSpeedBar::CommandChosen, this, &TLabFrame::Command);
  connect(Bar.get(), &TSpeedBar::ButtonReleased, this, [this] {
    if (TLabWindow* window = ActiveLabWindow()) window->setFocus();
  });
  DisableLabelButtons();
}

void TLabFrame::BuildAccelerators() {
  // Window shortcuts: they do not fire in dialogs, and an edit that uses the key keeps it.
  for (const TAccelerator& accelerator : Accelerators()) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(accelerator.Key));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    ConnectCommand(action, accelerator.Command);
  }
}

bool TLabFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ClientArea && event->type() == QEvent::Resize) LayoutClient();
  return QMainWindow::eventFilter(watched, event);
}

// The status line's and the bar's outer border lines fall outside the client area.
void TLabFrame::LayoutClient() {
  const int w = ClientArea->width();
  const int h = ClientArea->height();
  const int line = Status->LineHeight();
  const int bar = Bar->BarHeight();
  Status->setGeometry(-1, h - line, w + 2, line + 1);
  Bar->setGeometry(0, -1, w + 1, bar);
  Client->setGeometry(0, bar - 1, w, std::max(0, h - line - (bar - 1)));
}

// ---- set-up and closing

// A file named on the command line that does not open is reported (LoadFromFile), and the
// designer starts with a new label instead.
void TLabFrame::SetupWindow() {
  LoadLabelTypes(ProgramFiles().DefFileName);
  if (CommandLine.isEmpty() || !OpenLabWindow(CommandLine)) Command(cmNew);
}

TLabWindow* TLabFrame::NewLabWindow() {
  auto* window = new TLabWindow(NextUntitledTitle());
  WatchFileName(*window);
  auto* child = new TLabChild;
  child->setWidget(window);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(QIcon(":/images/CHILD.png"));
  const QRect place = NextChildPlace(CascadeStep(*child));
  Client->addSubWindow(child);
  child->setGeometry(place);
  window->SetupWindow();
  child->show();
  window->setFocus();
  return window;
}

// "Untitled", then "Untitled 2", "Untitled 3", ...: the first name no open window carries.
QString TLabFrame::NextUntitledTitle() const {
  QStringList titles;
  for (const TLabWindow* window : LabWindows()) titles << window->windowTitle();
  QString title = QCoreApplication::translate("Message", "Untitled");
  for (int n = 2; titles.contains(title); ++n) title = QCoreApplication::translate("Message", "Untitled %1").arg(n);
  return title;
}

// How far each window of a cascade lies below and right of the one before: its title bar.
int TLabFrame::CascadeStep(const QMdiSubWindow& child) {
  return std::max(8, child.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &child));
}

// Three quarters of the workspace (and no more than all of it), one step below and right of the
// last window opened; a window that would reach past the workspace starts the cascade again at
// the top-left corner, so none is ever placed even partly out of sight.
QRect TLabFrame::NextChildPlace(int step) const {
  const QSize room = Client->viewport()->size();
  const QSize size(std::min(room.width(), std::max(420, room.width() * 3 / 4)),
                   std::min(room.height(), std::max(320, room.height() * 3 / 4)));
  QPoint at(0, 0);
  const QList<QMdiSubWindow*> windows = Client->subWindowList(QMdiArea::CreationOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isMinimized() && !(*it)->isMaximized()) {
      at = (*it)->pos() + QPoint(step, step);
      break;
    }
  const QRect place(at, size);
  return QRect(QPoint(0, 0), room).contains(place) ? place : QRect(QPoint(0, 0), size);
}

TLabWindow* TLabFrame::OpenLabWindow(const QString& fileName) {
  TLabWindow* window = NewLabWindow();
  if (window->LoadFromFile(fileName)) return window;
  // A file that did not open leaves no empty window behind.
  delete SubWindowOf(*window);
  return nullptr;
}

std::vector<TLabWindow*> TLabFrame::LabWindows() const {
  std::vector<TLabWindow*> windows;
  for (QMdiSubWindow* sub : Client->subWindowList(QMdiArea::CreationOrder))
    if (auto* window = qobject_cast<TLabWindow*>(sub->widget())) windows.push_back(window);
  return windows;
}

TLabWindow* TLabFrame::ActiveLabWindow() const {
  // The current window, also while a dialog or another program has the focus.
  QMdiSubWindow* sub = Client->currentSubWindow();
  return sub ? qobject_cast<TLabWindow*>(sub->widget()) : nullptr;
}

bool TLabFrame::CanClose() {
  for (TLabWindow* window : LabWindows())
    if (!window->CanClose()) return false;
  return true;
}

void TLabFrame::closeEvent(QCloseEvent* event) {
  if (!CanClose()) {
    event->ignore();
    return;
  }
  if (Help) Help->close();
  event->accept();
}

// ---- commands

bool TLabFrame::Command(int id) {
  switch (id) {
    case cmNew: NewLabWindow(); return true;
    case cmOpen: OpenFile(); return true;
    case cmNewFromSample: NewFromSample(); return true;
    case cmClose:
      if (QMdiSubWindow* sub = Client->currentSubWindow()) sub->close();
      return true;
    case cmPrinterSetup: LabelPrinter->Setup(this); return true;
    case cmExit: close(); return true;
    case cmAddLabelDefinition: RunLabelTypeDialog(this, TLabelTypeDialogKind::Define); return true;
    case cmModifyLabelDefinition: RunLabelTypeDialog(this, TLabelTypeDialogKind::Modify); return true;
    case cmDeleteLabelDefinition: RunLabelTypeDialog(this, TLabelTypeDialogKind::Delete); return true;
    case cmLabelPrinterFeed:
      if (RequireLabelTypes(this)) TFeedDialog(this).ExecDialog();
      return true;
    case cmCalibratePrinter: CalibratePrinter(); return true;
    case cmCascade: Cascade(); return true;
    case cmTile: TileChildren(true); return true;
    case cmArrangeIcons: ArrangeIcons(); return true;
    case cmTileOnTop: TileChildren(false); return true;
    case cmHelpIndex: ShowHelp(THelpWindow::IndexPage); return true;
    case cmUsingHelp: ShowHelp(THelpWindow::UsingHelpPage); return true;
    case cmWorkspaceGraphics: ToggleWorkspaceGraphics(); return true;
    case cmAbout: About(); return true;
  }
  TLabWindow* window = ActiveLabWindow();
  if (!window) return false;
  const QPointer<QMdiSubWindow> sub = SubWindowOf(*window);
  const bool done = window->Command(id);
  KeepActive(sub);
  return done;
}

// A dialog of the command (print, preview, properties) may have handed the activation to another
// label window as it closed: the next keystroke must go to the label the user was working on.
void TLabFrame::KeepActive(QMdiSubWindow* sub) {
  if (!sub || Closing) return;
  if (Client->currentSubWindow() == sub) return;
  Client->setActiveSubWindow(sub);
  if (QWidget* window = sub->widget(); window && !QApplication::activeModalWidget()) window->setFocus();
}

// A new untitled label with the sample's objects, on the sample's stock or the nearest one; the
// user saves it under a name of their own.
void TLabFrame::NewFromSample() {
  TSampleDialog dialog(this);
  if (dialog.ExecDialog() != IDOK || dialog.Chosen() < 0) return;
  const TSampleLabel& sample = SampleLabels().at(size_t(dialog.Chosen()));
  std::unique_ptr<TPasteWindow> canvas = sample.Make();
  TLabWindow* window = NewLabWindow();
  TLabelType* type = FindLabelType(sample.StockName);
  if (!type && window->Canvas) type = StandInLabelType(window->Canvas->PixelWidth, window->Canvas->PixelHeight);
  if (type) window->LabelType = type;
  window->InstallCanvas(std::move(canvas));
  window->Canvas->DeselectAll();
  window->SetModified();
  window->Checkpoint();
}

void TLabFrame::OpenFile() {
  QString name;
  if (FileDialog(this, TFileDialogMode::Open, name, QT_TRANSLATE_NOOP("Dialog", "Tagwright Files(*.TWL)"), "*.TWL",
                 "twl", QT_TRANSLATE_NOOP("Dialog", "Load Label")))
    OpenLabWindow(name);
}

void TLabFrame::Cascade() {
  const QList<QMdiSubWindow*> windows = Client->subWindowList();
  if (!windows.isEmpty()) CascadeSubWindows(*Client, CascadeStep(*windows.first()));
}

void TLabFrame::TileChildren(bool sideBySide) { TileSubWindows(*Client, sideBySide); }

void TLabFrame::ArrangeIcons() { ArrangeMinimized(*Client); }

void TLabFrame::SetWorkspaceGraphics(bool on) {
  Graphics = on;
  Client->setBackground(on && !BackgroundBitmap.isNull() ? QBrush(BackgroundBitmap) : PlainBackground);
}

void TLabFrame::ToggleWorkspaceGraphics() {
  SetWorkspaceGraphics(!Graphics);
  WritePrivateProfileString("Defaults", "MDIBackground", Graphics ? "1" : "0", ProgramFiles().IniFileName);
}

void TLabFrame::ShowHelp(const QString& page) {
  if (!Help) Help = std::make_unique<THelpWindow>();
  Help->ShowPage(page);
}

void TLabFrame::About() { TAboutDialog(this).ExecDialog(); }

void TLabFrame::CalibratePrinter() {
  const TLabWindow* window = ActiveLabWindow();
  const TLabelType* stock = window && window->LabelType ? window->LabelType : CurrentLabelType;
  TCalibrationDialog(this, *LabelPrinter, stock).ExecDialog();
}

// ---- menu states

void TLabFrame::InitMenuPopup(int index) {
  QMenu& menu = *MenuPopups.at(size_t(index));
  UpdateCommandStates();
  if (index == WindowPopup) ListWindows(menu);
  if (index == HelpPopup) PlaceWorkspaceItem(menu);
}

// Every command that needs a label window is greyed without one; the active window says the rest.
void TLabFrame::UpdateCommandStates() {
  TLabWindow* active = ActiveLabWindow();
  const bool open = active != nullptr;
  for (int command : {cmSave, cmSaveAs, cmClose, cmPrint, cmPrintPreview, cmExport, cmSelectLabelType, cmCascade,
                      cmTile, cmTileOnTop, cmArrangeIcons})
    Commands.Enable(command, open);
  if (open) {
    active->UpdateCommandStates(Commands);
    return;
  }
  for (int command : LabelCommands()) Commands.Enable(command, false);
  for (int command : {cmShowGrid, cmSnapping, cmShowRulers}) Commands.Check(command, false);
}

// The commands only a label window answers, besides those of the File and Window menus.
std::vector<int> TLabFrame::LabelCommands() {
  std::vector<int> commands{cmUndo,
                            cmRedo,
                            cmMark,
                            cmRevert,
                            cmCut,
                            cmCopy,
                            cmPaste,
                            cmPasteLink,
                            cmPasteWithPosition,
                            cmSelectAll,
                            cmZoomIn,
                            cmZoomOut,
                            cmZoomActualSize,
                            cmInsertObject,
                            cmPasteAlignLeft,
                            cmPasteAlignRight,
                            cmPasteAlignTop,
                            cmPasteAlignBottom,
                            cmPasteWidth,
                            cmPasteHeight,
                            cmPasteBoth,
                            cmDefineGrid,
                            cmShowGrid,
                            cmSnapping,
                            cmShowRulers,
                            cmLockAll,
                            cmUnlockAll,
                            cmModifyProperties,
                            cmDeleteObject};
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.AddCommand) commands.push_back(kind.AddCommand);
  for (int command = cmAlignObjectsLeft; command <= cmDistributeDown; ++command) commands.push_back(command);
  return commands;
}

// After the four items: a separator and one item per label window, the active one checked.
void TLabFrame::ListWindows(QMenu& menu) {
  const QList<QAction*> actions = menu.actions();
  for (qsizetype i = 4; i < actions.size(); ++i) {
    menu.removeAction(actions[i]);
    delete actions[i];
  }
  const QList<QMdiSubWindow*> windows = Client->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  menu.addSeparator();
  QMdiSubWindow* current = Client->currentSubWindow();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* sub = windows[i];
    QAction* item = menu.addAction(QString("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
    item->setCheckable(true);
    item->setChecked(sub == current);
    connect(item, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) Client->setActiveSubWindow(sub);
    });
  }
}

// The workspace item goes to the end again, worded for what choosing it will do.
void TLabFrame::PlaceWorkspaceItem(QMenu& menu) {
  QAction* item = FindMenuCommand(menu, cmWorkspaceGraphics);
  if (!item) return;
  menu.removeAction(item);
  item->setText(TranslatedMenuText(Graphics ? DisableWorkspaceGraphicsText : EnableWorkspaceGraphicsText));
  menu.addAction(item);
}

// ---- label windows and the speed bar

void TLabFrame::ChildActivationChanged() {
  TLabWindow* now = ActiveLabWindow();
  if (now == Activated) return;
  const std::vector<TLabWindow*> open = LabWindows();
  // A window that is closing is past being told.
  if (Activated && std::find(open.begin(), open.end(), Activated.data()) != open.end()) Activated->Activate(false);
  Activated = now;
  if (now)
    now->Activate(true);
  else
    DisableLabelButtons();
  ZoomChanged(0);
  SelectionChanged();
}

void TLabFrame::SelectionChanged() {
  if (Panel && !Closing) Panel->ShowSelection(ActiveLabWindow());
}

// With no label window only New and Open can do anything.
void TLabFrame::DisableLabelButtons() {
  for (TSpeedButton* button : Bar->Buttons())
    if (button->Command() != cmNew && button->Command() != cmOpen) Commands.Enable(button->Command(), false);
}

void TLabFrame::SetStatusText(const QString& text) { Status->SetStatusText(text); }

// Whichever window spoke, the box shows the active one.
void TLabFrame::ZoomChanged(int) {
  const TLabWindow* active = ActiveLabWindow();
  Status->ShowZoom(active ? active->Zoom() : 0);
}

void TLabFrame::EnableButton(int command, bool enable) { Commands.Enable(command, enable); }
