/*
 * Answers modal requests from a prepared queue so that tests run without a person. Calls such as
 * MessageBox(), Dialog() and Cancel() append TAnswer objects to Answers. Each Answer function and
 * RunDialog first logs the request with Record, then asks Take for the front answer, and finally
 * writes the outcome into the logged record. Take hands an answer over only when it fits the
 * request; otherwise it calls Problem and the request ends as cancelled. Installed drivers form a
 * chain through Previous, with the newest one current.
 */
#include "platform/windows/ModalDriver.h"

#include "platform/windows/Dialog.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriverHook.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

// The one slot for the current driver, null when none is installed. It returns a reference so that
// the constructor and destructor can assign through it.
TModalDriver*& Installed() {
  static TModalDriver* installed = nullptr;
  return installed;
}

QString Quoted(const QString& text) { return "\"" + text + "\""; }

QString KindName(TModalKind kind) {
  switch (kind) {
    case TModalKind::MessageBox: return "message box";
    case TModalKind::Dialog: return "dialog";
    case TModalKind::OpenFile: return "open file dialog";
    case TModalKind::SaveFile: return "save file dialog";
    case TModalKind::Color: return "colour dialog";
    case TModalKind::Font: return "font dialog";
    case TModalKind::Beep: return "beep";
    case TModalKind::PrinterSetup: return "printer setup";
  }
  // Reached only when the value is none of the enumerators, since every listed kind returns above.
  return "modal";
}

}  // namespace

QString TModalRecord::Describe() const {
  switch (Kind) {
    case TModalKind::MessageBox:
      // Flags are printed in base 16, so a value of 48 reads as "flags 0x30".
      return QString("message box %1: %2 (flags 0x%3)").arg(Quoted(Caption), Quoted(Text)).arg(Flags, 0, 16);
    case TModalKind::Dialog: return QString("dialog %1 %2").arg(TemplateName, Quoted(Caption));
    case TModalKind::OpenFile:
    case TModalKind::SaveFile:
      // All five strings go into a single arg call, so a percent sign inside a file name or
      // pattern is not taken for a placeholder.
      return QString("%1 %2 (%3 %4, name %5)")
          .arg(KindName(Kind), Quoted(Caption), FilterName, FilterPattern, Quoted(FileName));
    case TModalKind::Color: return "colour dialog";
    case TModalKind::Font: return QString("font dialog (%1)").arg(Font.FaceName());
    case TModalKind::Beep: return QString("beep 0x%1").arg(Flags, 0, 16);
    case TModalKind::PrinterSetup: return QString("printer setup %1").arg(Quoted(Caption));
  }
  return KindName(Kind);
}

bool ReportUndriven(const TModalRecord& request) {
  if (!UndrivenModalHandler) return false;
  UndrivenModalHandler(request.Describe() + " was opened with no modal driver installed; answered Cancel");
  return true;
}

// One queued answer. Kind decides which of the other fields mean anything: Script is set for
// Dialog, Choose may be set for Printer, and Color serves both Color and Font. The default Kind is
// Cancel, which TModalDriver::Cancel relies on.
struct TModalDriver::TAnswer {
  enum class TKind { MessageBox, Dialog, File, Color, Font, Printer, Cancel };
  TKind Kind = TKind::Cancel;
  int Button = 0;
  std::unique_ptr<TDialogScript> Script;
  QString FileName;
  TColorRef Color = 0;
  TLogFont Font;
  std::function<void(QPrinter&)> Choose;

  bool Fits(const TModalRecord& request) const {
    switch (Kind) {
      case TKind::MessageBox: return request.Kind == TModalKind::MessageBox;
      case TKind::Dialog:
        // A script with an empty template name fits any dialog; otherwise the names must match,
        // ignoring case, so "labdef" fits LABDEF.
        return request.Kind == TModalKind::Dialog &&
               (Script->TemplateName().isEmpty() ||
                Script->TemplateName().compare(request.TemplateName, Qt::CaseInsensitive) == 0);
      case TKind::File: return request.Kind == TModalKind::OpenFile || request.Kind == TModalKind::SaveFile;
      case TKind::Color: return request.Kind == TModalKind::Color;
      case TKind::Font: return request.Kind == TModalKind::Font;
      case TKind::Printer: return request.Kind == TModalKind::PrinterSetup;
      // A cancel fits whatever can be answered. Beeps are only logged by NoteBeep and never reach
      // Take.
      case TKind::Cancel: return request.Kind != TModalKind::Beep;
    }
    return false;
  }

  QString Describe() const {
    switch (Kind) {
      case TKind::MessageBox: return QString("message box answer %1").arg(Button);
      case TKind::Dialog:
        return Script->TemplateName().isEmpty() ? QString("a dialog script")
                                                : QString("a script for dialog %1").arg(Script->TemplateName());
      case TKind::File: return QString("file name %1").arg(Quoted(FileName));
      case TKind::Color: return "a colour";
      case TKind::Font: return "a font";
      case TKind::Printer: return "a printer setup";
      case TKind::Cancel: return "Cancel";
    }
    return "an answer";
  }
};

// Remembers the driver that was current, so nested drivers must be destroyed in the reverse order
// of their creation for the slot to be restored correctly.
TModalDriver::TModalDriver() : Previous(Installed()) { Installed() = this; }

TModalDriver::~TModalDriver() {
  // Leftover answers mean the code under test asked for less than the test expected. They are
  // reported before the previous driver is put back.
  if (!Answers.empty()) {
    QStringList unused;
    for (const auto& answer : Answers) unused << answer->Describe();
    Problem("answers left unused: " + unused.join(", "));
  }
  Installed() = Previous;
}

TModalDriver* TModalDriver::Current() { return Installed(); }

TModalDriver& TModalDriver::MessageBox(int button) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::MessageBox;
  answer->Button = button;
  Answers.push_back(std::move(answer));
  return *this;
}

TDialogScript& TModalDriver::Dialog(const QString& templateName) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Dialog;
  answer->Script = std::make_unique<TDialogScript>(*this, templateName);
  // The reference stays valid when the answer moves into the queue, because the script lives on
  // the heap. RunDialog destroys the script when the dialog has run, so the caller must not use
  // the reference after that.
  TDialogScript& script = *answer->Script;
  Answers.push_back(std::move(answer));
  return script;
}

TModalDriver& TModalDriver::FileName(const QString& name) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::File;
  answer->FileName = name;
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::Color(TColorRef color) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Color;
  answer->Color = color;
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::Font(const TLogFont& font, TColorRef color) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Font;
  answer->Font = font;
  answer->Color = color;
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::PrinterSetup(std::function<void(QPrinter&)> choose) {
  auto answer = std::make_unique<TAnswer>();
  answer->Kind = TAnswer::TKind::Printer;
  answer->Choose = std::move(choose);
  Answers.push_back(std::move(answer));
  return *this;
}

TModalDriver& TModalDriver::Cancel() {
  // A default TAnswer already has Kind Cancel and no script.
  Answers.push_back(std::make_unique<TAnswer>());
  return *this;
}

// Returns copies, which stay usable when later requests make Records grow.
std::vector<TModalRecord> TModalDriver::Asked(TModalKind kind) const {
  std::vector<TModalRecord> asked;
  for (const TModalRecord& record : Records)
    if (record.Kind == kind) asked.push_back(record);
  return asked;
}

std::vector<unsigned> TModalDriver::Beeps() const {
  std::vector<unsigned> beeps;
  for (const TModalRecord& record : Asked(TModalKind::Beep)) beeps.push_back(record.Flags);
  return beeps;
}

QStringList TModalDriver::Transcript() const {
  QStringList lines;
  for (const TModalRecord& record : Records) lines << record.Describe();
  return lines;
}

// Keeps the problem for Problems() and also passes it on: to the test program's handler when one
// is set, else to the Qt warning log.
void TModalDriver::Problem(const QString& problem) {
  ProblemList << problem;
  if (UndrivenModalHandler)
    UndrivenModalHandler("modal driver: " + problem);
  else
    qWarning().noquote() << "modal driver:" << problem;
}

// Returns an index rather than a reference, because a request made while a dialog is running adds
// records too and may reallocate the vector.
size_t TModalDriver::Record(const TModalRecord& request) {
  Records.push_back(request);
  return Records.size() - 1;
}

std::unique_ptr<TModalDriver::TAnswer> TModalDriver::Take(const TModalRecord& request) {
  if (Answers.empty()) {
    Problem(QString("no answer for the %1; answered Cancel").arg(request.Describe()));
    return nullptr;
  }
  // A misfit does not use up the answer. With a colour answer in front, a font request is
  // cancelled and a later colour request still gets its colour.
  if (!Answers.front()->Fits(request)) {
    Problem(QString("%1 was asked, but the next answer is %2; answered Cancel")
                .arg(request.Describe(), Answers.front()->Describe()));
    return nullptr;
  }
  std::unique_ptr<TAnswer> answer = std::move(Answers.front());
  Answers.pop_front();
  return answer;
}

int TModalDriver::AnswerMessageBox(const TModalRecord& request) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  // Starts from what Esc would give for these flags. That value stands for a queued Cancel, for no
  // fitting answer, and for a button the box does not have.
  int result = MessageBoxEscapeAnswer(request.Flags);
  if (answer && answer->Kind == TAnswer::TKind::MessageBox) {
    bool offered = false;
    // Only a button the box really shows can be pressed: an answer of IDYES to a box with MB_OK
    // alone is a problem, not a result.
    for (int i = 0; i < MessageBoxButtonCount(request.Flags); ++i)
      offered = offered || MessageBoxButton(request.Flags, i) == answer->Button;
    if (offered)
      result = answer->Button;
    else
      Problem(QString("the %1 has no button %2; answered Cancel").arg(request.Describe()).arg(answer->Button));
  }
  Records[index].Result = result;
  return result;
}

// Runs the live dialog with the queued script. Message boxes opened from within it come back to
// this driver and take the answers that follow, so the dialog's own record is reached by index
// afterwards.
int TModalDriver::RunDialog(TDialog& dialog) {
  TModalRecord request;
  request.Kind = TModalKind::Dialog;
  request.Owner = dialog.parentWidget();
  request.TemplateName = dialog.TemplateName();
  request.Caption = dialog.windowTitle();
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  // Without a fitting answer the dialog is not run at all, unlike a queued Cancel, which runs it
  // and presses Esc.
  if (!answer) return Records[index].Result = IDCANCEL;
  // Script is null only for a Cancel answer, since Take passes nothing but Dialog and Cancel
  // answers for a dialog request.
  std::unique_ptr<TDialogScript> script = std::move(answer->Script);
  if (!script) {  // Cancel: Esc, as a person would leave it
    script = std::make_unique<TDialogScript>(*this, QString());
    script->Key(Qt::Key_Escape);
  }
  // The lambda captures by reference, so script must stay alive until RunModal returns.
  const int result = dialog.RunModal([&dialog, &script] { script->Run(dialog); });
  if (!dialog.IsValid()) Problem(QString("the %1 cannot be created: %2").arg(request.Describe(), dialog.Problem()));
  return Records[index].Result = result;
}

// On every false return, name is untouched and the logged Result stays 0.
bool TModalDriver::AnswerFile(const TModalRecord& request, QString& name) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  // Take also lets a Cancel answer through, so the kind has to be tested as well as null.
  if (!answer || answer->Kind != TAnswer::TKind::File) return false;
  const QString chosen = CompleteFileName(answer->FileName, request.DefaultExt, request.Folder);
  // What the real dialog would not let the user confirm.
  if (request.Kind == TModalKind::OpenFile && !QFileInfo(chosen).isFile()) {
    Problem(QString("%1 does not exist, so the %2 cannot confirm it").arg(chosen, request.Describe()));
    return false;
  }
  // A save may name a file that does not exist yet, but its folder must exist.
  if (!QFileInfo(chosen).absoluteDir().exists()) {
    Problem(QString("the folder of %1 does not exist, so the %2 cannot confirm it").arg(chosen, request.Describe()));
    return false;
  }
  name = chosen;
  Records[index].Result = 1;
  return true;
}

bool TModalDriver::AnswerColor(const TModalRecord& request, TColorRef& color) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer || answer->Kind != TAnswer::TKind::Color) return false;
  color = answer->Color;
  Records[index].Result = 1;
  return true;
}

bool TModalDriver::AnswerFont(const TModalRecord& request, TLogFont& font, TColorRef& color) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer || answer->Kind != TAnswer::TKind::Font) return false;
  font = answer->Font;
  // The colour belongs to the effects part of the font dialog; without Effects the caller's colour
  // is left as it was.
  if (request.Effects) color = answer->Color;
  Records[index].Result = 1;
  return true;
}

bool TModalDriver::AnswerPrinterSetup(const TModalRecord& request, QPrinter& printer) {
  const size_t index = Record(request);
  const std::unique_ptr<TAnswer> answer = Take(request);
  if (!answer || answer->Kind != TAnswer::TKind::Printer) return false;
  // An empty function confirms the dialog without changing the printer.
  if (answer->Choose) answer->Choose(printer);
  Records[index].Result = 1;
  return true;
}

// Logs the beep without calling Take, so a beep never uses up an answer or raises a problem.
void TModalDriver::NoteBeep(unsigned type) {
  TModalRecord beep;
  beep.Kind = TModalKind::Beep;
  beep.Flags = type;
  Record(beep);
}
