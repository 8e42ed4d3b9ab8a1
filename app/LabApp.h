#pragma once
// The program's start-up and close-down, in the fixed order the rest of the program relies on.

#include <QString>

class TLabApp {
public:
  // Runs the designer until its main window closes; returns the exit status.
  int Run(const QString& commandLine);
};

// Start-up up to the main window: stream types, program files, screen resolution.
void InitProgram();
