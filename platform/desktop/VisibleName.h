#pragma once
// Names that come from files (a document's name, a linked path) are shown with their control,
// direction and invisible formatting characters made visible, so that a right-to-left override
// cannot make "gpj.exe" read as "exe.jpg" and a line break cannot fake a second line.

#include <QString>

// Each such character as "<U+202E>"; everything else as it is.
QString VisibleName(const QString& name);
