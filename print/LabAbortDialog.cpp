/*
 * Shows the progress of a print job and records the user's wish to stop it. The job calls in
 * through the TPrintProgress methods and has to call LetEventsThrough regularly, since repainting
 * and the Cancel click are handled only while events are processed. Cancel sets a flag that the
 * job reads through Aborted.
 */
#include "print/LabAbortDialog.h"

#include "platform/windows/MainWindow.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

// These numbers link the template's texts to the calls that fill them in.
constexpr int TitleText = 101;
constexpr int DeviceText = 102;
constexpr int PortText = 103;
constexpr int PageText = 201;
constexpr int StageText = 204;

TDialogTemplate AbortTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Print"),
      {{CText(QT_TRANSLATE_NOOP("Dialog", "Printing")).Spanning(4)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "%s"), TitleText).Spanning(4).Chars(40)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "on the %s Printer"), DeviceText).Spanning(4)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "connected to %s"), PortText).Spanning(4)},
       {RText(QT_TRANSLATE_NOOP("Dialog", "Page:")), LText("", PageText).Chars(6), LText("", 202), LText("", 203)},
       {CText("", StageText).Spanning(4)},
       {DefPushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration AbortRegistration("PRTABORT", AbortTemplate);

}  // namespace

TLabAbortDialog::TLabAbortDialog(const QString& title, const QString& deviceName, const QString& portName)
    : TCentredDialog(nullptr, QStringLiteral("PRTABORT")), Title(title), DeviceName(deviceName), PortName(portName) {
  // The close item of the window menu is left out: only Cancel ends a job.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TLabAbortDialog::SetupWindow() {
  // Each text is read back from the template and its %s filled in: for the device PNG, "on the %s
  // Printer" becomes "on the PNG Printer".
  for (auto [id, value] : {std::pair{TitleText, Title}, {DeviceText, DeviceName}, {PortText, PortName}})
    SetDlgItemText(id, GetDlgItemText(id).replace(QStringLiteral("%s"), value));
  TCentredDialog::SetupWindow();
}

void TLabAbortDialog::OnCommand(int id, int notifyCode) {
  if (id != IDCANCEL || notifyCode != BN_CLICKED) return TCentredDialog::OnCommand(id, notifyCode);
  // The click only leaves a mark, and the dialog stays up until the job hides it. Disabling the
  // button shows that the click was taken.
  UserAborted = true;
  EnableDlgItem(IDCANCEL, false);
}

void TLabAbortDialog::Show() {
  if (!Create()) return;
  // Not a child of the main window, which is disabled while the job runs, but kept above it.
  if (QWidget* main = MainWindow(); main && main->windowHandle()) {
    // Asking for the window id makes the native window; before that windowHandle() can be null.
    winId();
    windowHandle()->setTransientParent(main->windowHandle());
  }
  // Lets the dialog appear before the job goes on.
  LetEventsThrough();
}

void TLabAbortDialog::Hide() { hide(); }

void TLabAbortDialog::SetPageNumber(unsigned page) { SetDlgItemText(PageText, QString::asprintf("%u", page)); }

void TLabAbortDialog::SetStage(const QString& text) { SetDlgItemText(StageText, text); }

void TLabAbortDialog::LetEventsThrough() { QCoreApplication::processEvents(); }

// Null while hidden, so that a message is not owned by an invisible window.
QWidget* TLabAbortDialog::DialogParent() const { return isVisible() ? window() : nullptr; }
