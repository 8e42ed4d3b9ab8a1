#pragma once
// The options of `tagwright --print LABEL.twl [options]`: the print options dialog's choices
// and where the pages go, read from the command line. Counts take the dialog's ranges.

#include "print/PrintRequest.h"
#include "stock/StockPaper.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

struct TPrintArguments {
  QString LabelFile;
  QString Output;                    // a PDF file; empty: a CUPS printer
  QString PrinterName;               // empty: the default printer
  std::optional<TStockPaper> Paper;  // --paper: in place of the stock's own
  bool NoCalibration = false;        // --no-calibration: not even the printer's own
  QString Calibration;               // --calibration FILE|PRINTER: a file, or that printer's
  TPrintRequest Options;
  QString DataFile;                                       // in place of the label's own import file
  std::vector<std::pair<QString, QString>> CommonValues;  // --set NAME=VALUE, in order given
  QString ValuesFile;                                     // unique input values, one row per label
  bool Save = false;
  bool Help = false;
  bool Version = false;
};

enum class TArgumentsProblem {
  None,
  Usage,     // wrong usage: exit status 2
  BadValue,  // a value out of range: exit status 1
};

struct TParsedArguments {
  TPrintArguments Arguments;
  TArgumentsProblem Problem = TArgumentsProblem::None;
  QString Message;  // what is wrong, for standard error
};

// args: what follows --print.
TParsedArguments ParsePrintArguments(const QStringList& args);

// The text of --help.
QString PrintUsage();
