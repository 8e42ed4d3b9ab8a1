/*
 * Asks for input field values in two passes over the label's objects. The first pass collects
 * names into a list, a dialog replaces them with typed values, and the second pass lets the
 * objects take them back. Both public rounds share InputRound and differ only in the member
 * functions and the dialog they pass.
 */
#include "print/InputRound.h"

#include "objects/ObjectKinds.h"
#include "platform/windows/MessageBox.h"
#include "print/CanvasObjects.h"
#include "print/CommonInputDialog.h"
#include "print/UniqueInputDialog.h"

namespace {

using TAsk = std::function<int(QStringList&)>;
using TNames = void (TLabObjWindow::*)(QStringList&);

// As the buffer held them: each name with its terminating zero, and room for the zero that ends
// the list.
void FitBuffer(QStringList& names) {
  // Starts at 1 for the zero that ends the list. Four names of 10000 characters count up to 10002,
  // 20003, 30004 and 40005, so the fourth is cut off.
  qsizetype used = 1;
  for (qsizetype i = 0; i < names.size(); ++i) {
    used += names[i].size() + 1;
    if (used > InputBufferBytes) {
      names.resize(i);
      return;
    }
  }
}

// Kinds that take no input are not asked (an object of a kind outside the table is).
void ForEachInputObject(const TWindowsObject& canvas, const std::function<void(TLabObjWindow&)>& each) {
  ForEachLabelObject(canvas, [&](TLabObjWindow& obj) {
    const TObjectKind* kind = FindKind(obj);
    if (!kind || kind->Traits.TakesInput) each(obj);
  });
}

bool InputRound(const TWindowsObject& canvas, TNames addName, TNames takeValue, const TAsk& ask) {
  QStringList buffer;
  ForEachInputObject(canvas, [&](TLabObjWindow& obj) { (obj.*addName)(buffer); });
  FitBuffer(buffer);
  if (buffer.isEmpty() || buffer.first().isEmpty()) return true;
  // Without an installed dialog the objects take from an emptied list, as after Cancel, but the
  // round still returns true and the run goes on.
  const bool confirmed = ask && ask(buffer) == IDOK;
  if (!confirmed) buffer.clear();
  // The order must match the first pass, since values are matched to objects by position alone.
  ForEachInputObject(canvas, [&](TLabObjWindow& obj) { (obj.*takeValue)(buffer); });
  return confirmed || !ask;
}

}  // namespace

TInputDialogs& InputDialogs() {
  static TInputDialogs dialogs;
  return dialogs;
}

void InstallInputDialogs() {
  InputDialogs().Common = ExecCommonInputDialog;
  InputDialogs().Unique = ExecUniqueInputDialog;
}

bool CommonInputRound(const TWindowsObject& canvas, const TInputDialogs& dialogs, QWidget* parent) {
  TAsk ask;
  // With no dialog installed, ask stays empty, which InputRound tests for.
  if (dialogs.Common) ask = [&](QStringList& buffer) { return dialogs.Common(parent, buffer); };
  return InputRound(canvas, &TLabObjWindow::AddCommonName, &TLabObjWindow::TakeCommonValue, ask);
}

bool UniqueInputRound(const TWindowsObject& canvas, const TInputDialogs& dialogs, QWidget* parent, int labelNumber,
                      int pageNumber) {
  TAsk ask;
  if (dialogs.Unique)
    ask = [&](QStringList& buffer) { return dialogs.Unique(parent, buffer, labelNumber, pageNumber); };
  return InputRound(canvas, &TLabObjWindow::AddUniqueName, &TLabObjWindow::TakeUniqueValue, ask);
}
