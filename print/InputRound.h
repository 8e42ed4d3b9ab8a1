#pragma once
// The rounds in which a print run asks for input field values: the fields of the kind give their
// names in child-list order, a dialog turns the names into the values typed, and the fields take
// the values back in the same order. The list holds at most InputBufferBytes of names, each
// with its terminating zero: a name that would not fit ends it.

#include <QStringList>
#include <functional>

class QWidget;
class TWindowsObject;

constexpr int InputBufferBytes = 32760;

// The input dialogs: each replaces the names in buffer by the values typed, row by row, and
// returns IDOK, or IDCANCEL. They are installed with the dialogs; none until then.
struct TInputDialogs {
  std::function<int(QWidget* parent, QStringList& buffer)> Common;
  std::function<int(QWidget* parent, QStringList& buffer, int labelNumber, int pageNumber)> Unique;
};
TInputDialogs& InputDialogs();
// The program's own: "COMMONI" and "UNIQUEI".
void InstallInputDialogs();

// Once per run and once per printed label. Without a name (or when the first name is empty) no
// dialog runs and the fields keep their values. False when the dialog was cancelled: every field
// of the kind then takes an empty value.
bool CommonInputRound(const TWindowsObject& canvas, const TInputDialogs& dialogs, QWidget* parent);
bool UniqueInputRound(const TWindowsObject& canvas, const TInputDialogs& dialogs, QWidget* parent, int labelNumber,
                      int pageNumber);
