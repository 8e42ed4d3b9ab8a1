#pragma once
// The dialog that edits the text of a text kind ("TEXT", "Text Field"); the input fields' name
// dialogs ("COMMNAME", "UNIQNAME") are the same dialog on a template with a single-line edit.
// Its one control is the edit [101], at most 1022 characters; the record is that text.

#include "dialogs/CentredDialog.h"

#include <QString>

constexpr int TextDialogLength = 1023;  // the edit's text length: 1022 bytes of stored text and the zero

struct TTextTransfer {
  char Text[TextDialogLength] = {};  // zero-terminated, as stream/StoredText.h stores text
};

class TTextDialog : public TCentredDialog {
public:
  TTextDialog(QWidget* parent, const QString& templateName, TTextTransfer* transfer);
};

// Fills the record with text (cut to what the edit holds), runs the dialog and, when it ends with
// OK, replaces text with what the record then holds. Returns the dialog's result. A Cancel leaves
// text alone, so a text longer than the edit holds is not cut by looking at it.
int ExecTextDialog(QWidget* parent, const QString& templateName, QString& text);
