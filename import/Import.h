#pragma once
// The program's import file: one open at a time, opened by the print job, advanced for every
// label and read by the import fields while they print. Thin calls over one TImportFile; code
// that needs its own reading position (a preview, a field chooser) uses TImportFile itself.

#include <QString>

// True when the file can be opened for reading (it is opened and closed again at once); false
// for a missing or unreadable file and for a folder.
bool ImportFileExists(const QString& name);

// Opens name as an ASCII file (isAscii) or a dBASE table. Any file open before is closed, also
// when this open fails. Only the first character of separator and quote counts (ASCII only).
// False when the file cannot be opened as that kind; ImportOpenMessage() then says what to tell
// the user.
bool OpenImport(const QString& name, const QString& separator, const QString& quote, bool isAscii);

// After OpenImport failed: "Cannot open import file" for an ASCII file, which the caller shows
// with a beep, caption "Error" and the stop icon, owned by no window; empty for a dBASE table,
// whose callers decide what to say. Empty after a successful open.
QString ImportOpenMessage();

// Makes the next record current. False at the end of the data and when no file is open.
bool NextRecord();

// Field fieldNo (from 1) of the current record into dest. False with dest empty when there is no
// such field or no open file; an empty ASCII field also gives false; after the end of the data
// ASCII gives false and dBASE true with an empty text.
bool GetField(int fieldNo, QString& dest);

// ASCII: the number of leading non-empty fields of the current record; dBASE: the table's field
// count; 0 when no file is open.
int FieldCount();

// Why the open file's data ended before its end (see TImportFile::ReadError); empty when it
// ended as data ends or no file is open.
QString ImportReadError();

// Closes the file and releases its buffers; nothing happens when none is open.
void CloseImport();
