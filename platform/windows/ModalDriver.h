#pragma once
// Modal drivers for tests: everything modal (message boxes, dialogs run by ExecDialog, the file,
// colour and font dialogs) is answered by the driver in place of a person. The driver sees what
// was asked, answers from its list in order, and records everything asked, and every beep:
//
//   TModalDriver driver;                  // installed until it goes out of scope
//   driver.Dialog("LABDEF").Type(101, "x").Press(IDOK);
//   driver.MessageBox(IDOK);              // the validator's message, opened from within the dialog
//   ...code under test that runs the dialog...
//   EXPECT_EQ(driver.Asked(TModalKind::MessageBox)[0].Text, "Value is not in the range 1 to 99.");
//
// A dialog's script runs in the live dialog with real key and focus events, so validators, OK and
// Cancel handling and transfers run exactly as for a person. A request the driver has no answer
// for, an answer of the wrong kind and answers left unused are problems, reported to the test
// program's handler (platform/ModalDriverHook.h) so that the test fails; the request is answered
// Cancel. Drivers nest; the innermost answers.

#include "platform/draw/ColorRef.h"
#include "platform/draw/LogFont.h"
#include "platform/windows/DialogScript.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;
class TDialog;

enum class TModalKind { MessageBox, Dialog, OpenFile, SaveFile, Color, Font, Beep, PrinterSetup };

struct TModalRecord {
  TModalKind Kind = TModalKind::MessageBox;
  const QWidget* Owner = nullptr;  // who asked, for comparison only: it may be gone
  QString Caption;                 // of the message box or dialog; the file dialog's title
  QString Text;                    // of the message box
  unsigned Flags = 0;              // the message box's MB_ flags; the beep's type
  QString TemplateName;
  QString FileName;  // the file dialog's initial name
  QString Folder;    // the folder it starts in; a relative name typed is taken there
  QString FilterName;
  QString FilterPattern;
  QStringList Filters;  // the file dialog's whole list of file types, as the dialog shows them
  QString DefaultExt;
  TColorRef Color = 0;  // the colour and font dialogs' initial values
  TLogFont Font;
  bool Effects = false;
  int Result = 0;  // the answer: a button id, the dialog's result, or 1 confirmed and 0 cancelled

  QString Describe() const;
};

// What each modal entry point does when no driver is installed: with a test program's handler set
// it reports the request there and returns true (answer Cancel); otherwise false (run the real
// dialog).
bool ReportUndriven(const TModalRecord& request);

class TModalDriver {
public:
  TModalDriver();
  ~TModalDriver();
  TModalDriver(const TModalDriver&) = delete;
  TModalDriver& operator=(const TModalDriver&) = delete;

  static TModalDriver* Current();

  // Answers, in the order the things will be asked.
  TModalDriver& MessageBox(int button);
  // The dialog's script; an empty name takes any dialog.
  TDialogScript& Dialog(const QString& templateName = QString());
  // For an open or save dialog: the name typed (the default extension is added when it has none).
  TModalDriver& FileName(const QString& name);
  TModalDriver& Color(TColorRef color);
  TModalDriver& Font(const TLogFont& font, TColorRef color);
  // For the printer setup dialog: what the user chooses there is done to the printer, then OK.
  TModalDriver& PrinterSetup(std::function<void(QPrinter&)> choose = {});
  // Whatever comes next is cancelled: Esc in a message box or dialog, Cancel in the others.
  TModalDriver& Cancel();

  // Everything asked, and every beep, in order.
  const std::vector<TModalRecord>& Log() const { return Records; }
  std::vector<TModalRecord> Asked(TModalKind kind) const;
  std::vector<unsigned> Beeps() const;
  QStringList Transcript() const;
  const QStringList& Problems() const { return ProblemList; }
  size_t AnswersLeft() const { return Answers.size(); }

  // Called by the platform's modal entry points.
  int AnswerMessageBox(const TModalRecord& request);
  int RunDialog(TDialog& dialog);
  bool AnswerFile(const TModalRecord& request, QString& name);
  bool AnswerColor(const TModalRecord& request, TColorRef& color);
  bool AnswerFont(const TModalRecord& request, TLogFont& font, TColorRef& color);
  bool AnswerPrinterSetup(const TModalRecord& request, QPrinter& printer);
  void NoteBeep(unsigned type);
  void Problem(const QString& problem);

private:
  struct TAnswer;
  // The next answer when it fits the request (taken from the list), else null with a problem
  // reported (and the answer left in place).
  std::unique_ptr<TAnswer> Take(const TModalRecord& request);
  size_t Record(const TModalRecord& request);

  TModalDriver* Previous;
  std::deque<std::unique_ptr<TAnswer>> Answers;
  std::vector<TModalRecord> Records;
  QStringList ProblemList;
};
