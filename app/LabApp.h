#pragma once
// The program's start-up and close-down, in the fixed order the rest of the program relies on.

#include <QString>
#include <memory>

class TLabFrame;

class TLabApp {
public:
  // Runs the designer until its main window closes; returns the exit status.
  int Run(const QString& commandLine);

  // The main window made, shown and set up (label types loaded, the first label window open),
  // then the workspace picture as the settings file has it.
  std::unique_ptr<TLabFrame> InitInstance(const QString& commandLine);
};

// Start-up up to the main window: stream types, program files, screen resolution.
void InitProgram();
