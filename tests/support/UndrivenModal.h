#pragma once
// Modal things in tests: anything modal opened without a driver fails the running test at once,
// naming what was opened, and is answered Cancel; so do a driver's problems.

#include <QString>
#include <QStringList>
#include <functional>

// Called once by the test main.
void InstallUndrivenModalHandler();

// While it exists, those reports are collected here instead of failing the test: for tests of
// the mechanism itself.
class TCapturedModalProblems {
public:
  TCapturedModalProblems();
  ~TCapturedModalProblems();
  TCapturedModalProblems(const TCapturedModalProblems&) = delete;
  TCapturedModalProblems& operator=(const TCapturedModalProblems&) = delete;

  const QStringList& Problems() const { return Reported; }

private:
  std::function<void(const QString&)> Saved;
  QStringList Reported;
};

// While it exists, modal things opened without a driver run for real, as in the program: for
// tests of the real dialogs, which close them from a timer.
class TRealModalDialogs {
public:
  TRealModalDialogs();
  ~TRealModalDialogs();
  TRealModalDialogs(const TRealModalDialogs&) = delete;
  TRealModalDialogs& operator=(const TRealModalDialogs&) = delete;

private:
  std::function<void(const QString&)> Saved;
};
