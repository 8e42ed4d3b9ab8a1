/*
 * Writes each page number to Out, either over the previous bar or as a line of its own, and
 * remembers in Drawn whether a bar's line is still open.
 */
#include "app/BatchProgress.h"

#include <algorithm>
#include <unistd.h>

TBatchProgress::TBatchProgress(int pages, bool terminal, std::FILE* out) : Pages(pages), Terminal(terminal), Out(out) {}

QString TBatchProgress::PageText(unsigned page, int pages) {
  if (pages > 0) return QStringLiteral("page %1 of %2").arg(page).arg(pages);
  return QStringLiteral("page %1").arg(page);
}

QString TBatchProgress::BarText(unsigned page, int pages, int width) {
  if (pages <= 0) return PageText(page, pages);
  // Page 3 of 10 at width 30 fills 9 places. The product is 64-bit against overflow, and the clamp
  // keeps both string lengths from going negative when page exceeds pages.
  const int filled = std::clamp(int(qint64(page) * width / pages), 0, width);
  return QStringLiteral("[%1%2] %3").arg(QString(filled, '#'), QString(width - filled, ' '), PageText(page, pages));
}

void TBatchProgress::SetPageNumber(unsigned page) {
  if (Terminal) {
    // The page being drawn; the bar fills as pages are done.
    std::fprintf(Out, "\r%s", qPrintable(BarText(page, Pages)));
    Drawn = true;
  } else {
    std::fprintf(Out, "%s\n", qPrintable(PageText(page, Pages)));
  }
  std::fflush(Out);
}

void TBatchProgress::Hide() {
  // Ends the bar's line once; a second call, or one without a bar, writes nothing.
  if (!Drawn) return;
  std::fputc('\n', Out);
  std::fflush(Out);
  Drawn = false;
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }
