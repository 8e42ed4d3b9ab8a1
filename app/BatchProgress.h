#pragma once
// The progress of a command-line print on standard error: a bar redrawn in place when standard
// error is a terminal, one line per page otherwise (a log, a pipe). It also ends a job that
// cannot go on (its input ran out): the renderer then abandons the document.

#include "print/PrintProgress.h"

#include <cstdio>

class TBatchProgress : public TPrintProgress {
public:
  // pages: how many sheets the job will put out, 0 when not known beforehand.
  TBatchProgress(int pages, bool terminal, std::FILE* out = stderr);

  void SetPageNumber(unsigned page) override;
  void Hide() override;
  bool Aborted() const override { return Stopped; }

  // No further page: the job ends as if cancelled.
  void Stop() { Stopped = true; }

  // The line for a page: "page 3 of 10" or "page 3".
  static QString PageText(unsigned page, int pages);
  // "[#####     ] page 3 of 10", width characters of bar; without a total the bar is left out.
  static QString BarText(unsigned page, int pages, int width = 30);

private:
  int Pages;
  bool Terminal;
  std::FILE* Out;
  bool Drawn = false;
  bool Stopped = false;
};

// Standard error is a terminal.
bool StandardErrorIsTerminal();
