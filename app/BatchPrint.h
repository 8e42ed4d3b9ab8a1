#pragma once
// `tagwright --print LABEL.twl [options]`: the Print command's job without the designer and
// without a display. Returns the exit status: 0 printed, 1 bad input (a file, the label type, a
// value), 2 wrong usage. Messages and progress go to standard error.

#include <QStringList>

// args: what follows --print. Needs a QApplication (the offscreen platform will do).
int PrintFromCommandLine(const QStringList& args);

// The sheets a job in labels or pages mode puts out (copies of a sheet not counted); 0 in
// until-data-ends mode, where only the data knows.
int ExpectedPages(int positions, int skip, bool countLabels, bool countPages, int count, int copiesPerLabel);
