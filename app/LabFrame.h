#pragma once
// The main window: an MDI workspace for the label windows.

#include <QMainWindow>

class QMdiArea;

class TLabFrame : public QMainWindow {
  Q_OBJECT

public:
  explicit TLabFrame(const QString& commandLine, QWidget* parent = nullptr);

  // Loads the label types and opens the first label window.
  void SetupWindow();
  void SetWorkspaceGraphics(bool on);
  bool WorkspaceGraphics() const { return Graphics; }

private:
  QString CommandLine;
  QMdiArea* Client = nullptr;
  bool Graphics = false;
};
