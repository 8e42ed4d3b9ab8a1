#pragma once
// The application's main window, which dialogs centre themselves over. None until the frame
// registers itself; the reference clears itself when that window is destroyed.

class QWidget;

void SetMainWindow(QWidget* window);
QWidget* MainWindow();
