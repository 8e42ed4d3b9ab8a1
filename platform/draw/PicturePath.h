#pragma once
// Where a file named in a label file (a picture, a linked document, the import file) is found. Old label files hold DOS
// paths (C:\LABELS\LOGO.BMP): the name is tried as stored (a relative one beside the label file), then its file name
// alone beside the label file, then in the data folder, letter case ignored in both. The stored name itself is never
// changed by this: a label saved again keeps it as it was.

#include <QString>

// The path of the file to open, or an empty string when there is none. labelFile may be empty (a label
// not saved yet), and so may dataFolder.
QString ResolvePicturePath(const QString& stored, const QString& labelFile, const QString& dataFolder);
// The same for the folder of the label file (empty: none).
QString ResolveStoredPath(const QString& stored, const QString& labelFolder, const QString& dataFolder);

// The file name alone of a stored name, DOS or Linux: "LOGO.BMP" of "C:\LABELS\LOGO.BMP" and of "C:LOGO.BMP".
QString StoredFileName(const QString& stored);
