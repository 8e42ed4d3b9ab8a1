#pragma once
// Message boxes with the old MB_ flags and ID results, over QMessageBox. Without an owner the box
// has no parent window.

#include <QString>

class QWidget;

// Buttons
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0x00F0;
// Default button
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;
// Modality: every box is modal to the application here.
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;

// Results, also the ids of dialog buttons
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The id of the button the user chose.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);

// Batch work (the command-line print) has nobody to answer a box: while on, every box is written
// to standard error as "tagwright: CAPTION: TEXT" and answered with its default button.
void SetMessageBoxBatchMode(bool on);
bool MessageBoxBatchMode();

// The box's buttons, in the order shown, and what Esc or closing the box answers (the old
// system's rule: Cancel where there is one, OK for a lone OK, No for Yes/No, Abort for
// Abort/Retry/Ignore).
int MessageBoxButtonCount(unsigned flags);
int MessageBoxButton(unsigned flags, int index);
int MessageBoxEscapeAnswer(unsigned flags);
