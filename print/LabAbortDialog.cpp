#include "print/LabAbortDialog.h"

#include "objects/PrintFlags.h"
#include "platform/windows/MainWindow.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

TDialogTemplate AbortTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Print"),
      {{CText(QT_TRANSLATE_NOOP("Dialog", "Printing")).Spanning(4)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "%s"), 101).Spanning(4).Chars(40)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "on the %s Printer"), 102).Spanning(4)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "connected to %s"), 103).Spanning(4)},
       {RText(QT_TRANSLATE_NOOP("Dialog", "Page:")), LText(QT_TRANSLATE_NOOP("Dialog", ""), 201).Chars(6),
        LText(QT_TRANSLATE_NOOP("Dialog", ""), 202), LText(QT_TRANSLATE_NOOP("Dialog", ""), 203)},
       {CText(QT_TRANSLATE_NOOP("Dialog", ""), 204).Spanning(4)},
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
  for (auto [id, value] : {std::pair{101, Title}, {102, DeviceName}, {103, PortName}})
    SetDlgItemText(id, GetDlgItemText(id).replace(QStringLiteral("%s"), value));
  TCentredDialog::SetupWindow();
}

void TLabAbortDialog::OnCommand(int id, int notifyCode) {
  if (id != IDCANCEL || notifyCode != BN_CLICKED) return TCentredDialog::OnCommand(id, notifyCode);
  UserAborted = true;
  PrintCancelled = true;
  EnableDlgItem(IDCANCEL, false);
}

void TLabAbortDialog::Show() {
  if (!Create()) return;
  // Not a child of the main window, which is disabled while the job runs, but kept above it.
  if (QWidget* main = MainWindow(); main && main->windowHandle()) {
    winId();
    windowHandle()->setTransientParent(main->windowHandle());
  }
  LetEventsThrough();
}

void TLabAbortDialog::Hide() { hide(); }

void TLabAbortDialog::SetPageNumber(unsigned page) { SetDlgItemText(201, QString::asprintf("%u", page)); }

void TLabAbortDialog::SetStage(const QString& text) { SetDlgItemText(204, text); }

void TLabAbortDialog::LetEventsThrough() { QCoreApplication::processEvents(); }

QWidget* TLabAbortDialog::DialogParent() const { return isVisible() ? window() : nullptr; }
