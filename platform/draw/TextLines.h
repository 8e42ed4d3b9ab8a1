#pragma once
#include <QString>
#include <QStringList>

// The lines of a text: CR LF, LF and CR each end a line; an empty text is one empty line.
QStringList SplitTextLines(const QString& text);
