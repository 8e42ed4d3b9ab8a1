#include "app/LabFrame.h"

#include "app/AboutDialog.h"
#include "app/HelpWindow.h"
#include "app/MdiTiling.h"
#include "app/SpeedBar.h"
#include "app/StatusLine.h"
#include "document/LabWindow.h"
#include "platform/FileDialog.h"
#include "platform/MainWindow.h"
#include "platform/Profile.h"
#include "platform/ProgramFiles.h"
#include "print/LabPrinter.h"
#include "stock/LabDialogs.h"
#include "stock/LabelTypes.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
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

// The speed bar: command, and the gap before the button.
struct TButtonSpec {
  int Command;
  int Gap;
};

constexpr TButtonSpec SpeedButtons[] = {
    {101, 0}, {102, 0}, {103, 0}, {280, 10}, {105, 10}, {107, 0}, {301, 10}, {302, 0},
    {206, 0}, {370, 0}, {304, 0}, {338, 0},  {303, 0},  {308, 0}, {309, 0},  {315, 0},
    {310, 0}, {316, 0}, {311, 0}, {312, 0},  {331, 0},  {305, 10}, {306, 0}};

// Accelerator table "ACCL".
struct TAccelerator {
  QKeyCombination Key;
  int Command;
};

const TAccelerator Accelerators[] = {
    {Qt::Key_Delete, 306},
    {Qt::Key_Left, 4000},
    {Qt::Key_Right, 4001},
    {Qt::Key_Up, 4002},
    {Qt::Key_Down, 4003},
    {Qt::SHIFT | Qt::Key_Left, 4010},
    {Qt::SHIFT | Qt::Key_Right, 4011},
    {Qt::SHIFT | Qt::Key_Up, 4012},
    {Qt::SHIFT | Qt::Key_Down, 4013},
    {Qt::Key_Escape, 4020},
};

bool IsReadableFile(const QString& name) {
  QFile file(name);
  if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  file.close();
  return true;
}

void EnableAt(QMenu& menu, std::initializer_list<int> positions, bool enable) {
  const QList<QAction*> actions = menu.actions();
  for (int position : positions)
    if (position < actions.size()) actions[position]->setEnabled(enable);
}

void UncheckAt(QMenu& menu, std::initializer_list<int> positions) {
  const QList<QAction*> actions = menu.actions();
  for (int position : positions)
    if (position < actions.size()) actions[position]->setChecked(false);
}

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
  BuildMenu();
  BuildSpeedBar();
  BuildAccelerators();
  connect(Client.get(), &QMdiArea::subWindowActivated, this, &TLabFrame::ChildActivationChanged);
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
    QMenu* menu = menuBar()->addMenu(popup.Text);
    ::BuildMenu(*menu, popup.Items);
    ConnectCommands(*menu);
    const int index = int(menuBar()->actions().size()) - 1;
    MenuPopups.at(size_t(index)) = menu;
    connect(menu, &QMenu::aboutToShow, this, [this, index] { InitMenuPopup(index); });
  }
  if (QAction* hint = FindMenuCommand(*MenuPopups[ObjectsPopup], cmRightMouseHint)) hint->setEnabled(false);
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
  for (const TButtonSpec& button : SpeedButtons) Bar->AddButton(button.Command, QString::number(button.Command), button.Gap);
  connect(Bar.get(), &TSpeedBar::CommandChosen, this, &TLabFrame::Command);
  connect(Bar.get(), &TSpeedBar::ButtonReleased, this, [this] {
    if (TLabWindow* window = ActiveLabWindow()) window->setFocus();
  });
  DisableLabelButtons();
}

void TLabFrame::BuildAccelerators() {
  // Window shortcuts: they do not fire in dialogs, and an edit that uses the key keeps it.
  for (const TAccelerator& accelerator : Accelerators) {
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

void TLabFrame::SetupWindow() {
  LoadLabelTypes(ProgramFiles().DefFileName);
  if (!CommandLine.isEmpty() && IsReadableFile(CommandLine))
    OpenLabWindow(CommandLine);
  else
    Command(101);
}

TLabWindow* TLabFrame::NewLabWindow() {
  auto* window = new TLabWindow(QStringLiteral("Untitled"));
  auto* child = new TLabChild;
  child->setWidget(window);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(QIcon(":/images/CHILD.png"));
  Client->addSubWindow(child);
  const QSize room = Client->viewport()->size();
  child->resize(std::max(420, room.width() * 3 / 4), std::max(320, room.height() * 3 / 4));
  window->SetupWindow();
  child->show();
  window->setFocus();
  return window;
}

TLabWindow* TLabFrame::OpenLabWindow(const QString& fileName) {
  TLabWindow* window = NewLabWindow();
  window->LoadFromFile(fileName);
  return window;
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
    case 101: NewLabWindow(); return true;
    case 102: OpenFile(); return true;
    case 107: LabelPrinter->Setup(this); return true;
    case 108: close(); return true;
    case 402: RunLabelTypeDialog(this, TLabelTypeDialogKind::Define); return true;
    case 403: RunLabelTypeDialog(this, TLabelTypeDialogKind::Modify); return true;
    case 404: RunLabelTypeDialog(this, TLabelTypeDialogKind::Delete); return true;
    case 801: Client->cascadeSubWindows(); return true;
    case 802: TileChildren(true); return true;
    case 803: ArrangeIcons(); return true;
    case 804: TileChildren(false); return true;
    case 901: ShowHelp(THelpWindow::IndexPage); return true;
    case 905: ShowHelp(THelpWindow::UsingHelpPage); return true;
    case cmWorkspaceGraphics: ToggleWorkspaceGraphics(); return true;
    case 999: About(); return true;
  }
  TLabWindow* window = ActiveLabWindow();
  return window && window->Command(id);
}

void TLabFrame::OpenFile() {
  QString name;
  if (FileDialog(this, TFileDialogMode::Open, name, "Tagwright Files(*.TWL)", "*.TWL", "twl", "Load Label"))
    OpenLabWindow(name);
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

// ---- menu states

void TLabFrame::InitMenuPopup(int index) {
  QMenu& menu = *MenuPopups.at(size_t(index));
  TLabWindow* active = ActiveLabWindow();
  const bool open = active != nullptr;
  switch (index) {
    case FilePopup: EnableAt(menu, {2, 3, 5}, open); break;
    case EditPopup:
      if (open)
        active->InitMenuPopup(index, &menu);
      else
        EnableAt(menu, {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12}, false);
      break;
    case LayoutPopup:
      if (open) {
        active->InitMenuPopup(index, &menu);
      } else {
        EnableAt(menu, {0, 1, 2, 4, 6, 7}, false);
        UncheckAt(menu, {1, 2, 4});
      }
      break;
    case ObjectsPopup:
      EnableAt(menu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, open);
      if (open)
        active->InitMenuPopup(index, &menu);
      else
        EnableAt(menu, {12, 15}, false);
      break;
    case LabelsPopup: EnableAt(menu, {0}, open); break;
    case WindowPopup:
      EnableAt(menu, {0, 1, 2, 3}, open);
      ListWindows(menu);
      break;
    case HelpPopup: PlaceWorkspaceItem(menu); break;
  }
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
  item->setText(Graphics ? DisableWorkspaceGraphicsText : EnableWorkspaceGraphicsText);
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
}

// With no label window only New and Open can do anything.
void TLabFrame::DisableLabelButtons() {
  for (TSpeedButton* button : Bar->Buttons())
    if (button->Command() != 101 && button->Command() != 102) button->setEnabled(false);
}

void TLabFrame::SetStatusText(const QString& text) { Status->SetStatusText(text); }

void TLabFrame::EnableButton(int command, bool enable) { Bar->EnableButton(command, enable); }
