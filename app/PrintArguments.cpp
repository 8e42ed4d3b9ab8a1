/*
 * Turns the arguments of a print run into a TParsedArguments and holds the usage text that goes
 * with them. TParser goes through the list once: Take sorts each argument into label file, flag or
 * option with a value, and the handlers in the two tables store the result. Reading stops at the
 * first problem, which Fail records. CheckWhole, which looks at how the arguments fit together,
 * runs only when everything was read without one.
 */
#include "app/PrintArguments.h"

#include <QCoreApplication>
#include <functional>
#include <map>

namespace {

// Both ends belong to the range.
struct TRange {
  int Least;
  int Most;
};

// The ranges of the print options dialog's edits.
constexpr TRange GenerateRange{1, 999};
constexpr TRange SkipRange{0, 99};
constexpr TRange CopiesRange{1, 99};
// PrintUsage spells these limits out by hand, so a range changed here has to be changed there too.
constexpr TRange DpiRange{36, 2400};

class TParser {
public:
  // Keeps a reference to the list, which must outlive the parser.
  explicit TParser(const QStringList& args) : Args(args) {}

  TParsedArguments Run() {
    // Index is a member because Take moves it on when an option uses the next argument as its
    // value. After a problem the result still holds whatever was stored before it, so Problem has
    // to be looked at first.
    for (Index = 0; Index < Args.size() && Result.Problem == TArgumentsProblem::None; ++Index) Take(Args[Index]);
    if (Result.Problem == TArgumentsProblem::None) CheckWhole();
    return Result;
  }

private:
  void Take(const QString& arg) {
    if (!arg.startsWith("--") || arg == "--") {
      // The label file may stand before, between or after the options, but only once.
      if (!Result.Arguments.LabelFile.isEmpty())
        return Usage(QCoreApplication::translate("CommandLine", "one label file only (also got %1)").arg(arg));
      Result.Arguments.LabelFile = arg;
      return;
    }
    QString name = arg;
    QString inlineValue;
    bool hasInline = false;
    // Splits at the first equals sign only: --set=NAME=VALUE gives the name --set and the value
    // NAME=VALUE.
    if (const qsizetype eq = arg.indexOf('='); eq > 0) {
      name = arg.left(eq);
      inlineValue = arg.mid(eq + 1);
      // Kept apart from the value because --output= has an inline value that is empty. It must not
      // fall back on the next argument; Text refuses it instead.
      hasInline = true;
    }
    const auto flag = Flags().find(name);
    if (flag != Flags().end()) {
      if (hasInline) return Usage(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(name));
      return flag->second(*this);
    }
    const auto option = Valued().find(name);
    if (option == Valued().end())
      return Usage(QCoreApplication::translate("CommandLine", "unknown option %1").arg(arg));
    if (!hasInline) {
      if (Index + 1 >= Args.size())
        return Usage(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
      // Moving Index on keeps Run from reading the value again as an argument. The value is taken
      // as it stands, so --skip -5 gets as far as the range check and is refused there.
      inlineValue = Args[++Index];
    }
    option->second(*this, name, inlineValue);
  }

  using TFlag = std::function<void(TParser&)>;
  using TValued = std::function<void(TParser&, const QString&, const QString&)>;

  // Options that take no value. A new one needs an entry here and a line in PrintUsage; an option
  // must not be in both tables, since this one is searched first.
  static const std::map<QString, TFlag>& Flags() {
    static const std::map<QString, TFlag> flags{
        {"--until-data-ends", [](TParser& p) { p.Mode("--until-data-ends", 0); }},
        {"--guides", [](TParser& p) { p.Result.Arguments.Options.GuideMarks = true; }},
        {"--save", [](TParser& p) { p.Result.Arguments.Save = true; }},
        {"--sheets", [](TParser& p) { p.Result.Arguments.ImagePerSheet = true; }},
        {"--no-calibration", [](TParser& p) { p.Result.Arguments.NoCalibration = true; }},
        {"--help", [](TParser& p) { p.Result.Arguments.Help = true; }},
        {"--version", [](TParser& p) { p.Result.Arguments.Version = true; }},
    };
    return flags;
  }

  // Options that need a value. Each handler gets the parser, the option's name without any inline
  // part, and the value. The handlers return nothing; they report a problem through Usage or
  // BadValue.
  static const std::map<QString, TValued>& Valued() {
    static const std::map<QString, TValued> valued{
        {"--output", [](TParser& p, const QString& n, const QString& v) { p.Text(n, v, p.Result.Arguments.Output); }},
        {"--printer",
         [](TParser& p, const QString& n, const QString& v) { p.Text(n, v, p.Result.Arguments.PrinterName); }},
        {"--data", [](TParser& p, const QString& n, const QString& v) { p.Text(n, v, p.Result.Arguments.DataFile); }},
        {"--values",
         [](TParser& p, const QString& n, const QString& v) { p.Text(n, v, p.Result.Arguments.ValuesFile); }},
        {"--labels", [](TParser& p, const QString& n, const QString& v) { p.Mode(n, p.Number(n, v, GenerateRange)); }},
        {"--pages", [](TParser& p, const QString& n, const QString& v) { p.Mode(n, p.Number(n, v, GenerateRange)); }},
        {"--skip", [](TParser& p, const QString& n,
                      const QString& v) { p.Result.Arguments.Options.Skip = p.Number(n, v, SkipRange); }},
        {"--copies", [](TParser& p, const QString& n,
                        const QString& v) { p.Result.Arguments.Options.CopiesPerLabel = p.Number(n, v, CopiesRange); }},
        {"--page-copies",
         [](TParser& p, const QString& n, const QString& v) {
           p.Result.Arguments.Options.CopiesPerPage = p.Number(n, v, CopiesRange);
         }},
        {"--set",
         [](TParser& p, const QString& n, const QString& v) { p.Pair(n, v, p.Result.Arguments.CommonValues); }},
        {"--option",
         [](TParser& p, const QString& n, const QString& v) { p.Pair(n, v, p.Result.Arguments.PrinterOptions); }},
        {"--dpi",
         [](TParser& p, const QString& n, const QString& v) { p.Result.Arguments.Dpi = p.Number(n, v, DpiRange); }},
        {"--paper", [](TParser& p, const QString& n, const QString& v) { p.Paper(v); }},
        {"--calibration",
         [](TParser& p, const QString& n, const QString& v) { p.Text(n, v, p.Result.Arguments.Calibration); }},
    };
    return valued;
  }

  // An empty target means not given yet, which is why an empty value has to be refused: it could
  // not be told from a missing option. The options that go through Number have no such check, and
  // there the last one given counts.
  void Text(const QString& name, const QString& value, QString& into) {
    if (value.isEmpty()) return Usage(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
    if (!into.isEmpty()) return Usage(QCoreApplication::translate("CommandLine", "%1 given twice").arg(name));
    into = value;
  }

  // A number in its range; out of range is bad input, not a number is wrong usage.
  int Number(const QString& name, const QString& value, TRange range) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok) {
      Usage(QCoreApplication::translate("CommandLine", "%1 needs a whole number, not \"%2\"").arg(name, value));
      // The caller stores what comes back, so it gets a number within the range. Run stops after
      // this argument because of the recorded problem.
      return range.Least;
    }
    if (number < range.Least || number > range.Most)
      BadValue(QCoreApplication::translate("CommandLine", "%1 %2 is out of range: it takes %3 to %4")
                   .arg(name)
                   .arg(number)
                   .arg(range.Least)
                   .arg(range.Most));
    return number;
  }

  // Notes which of the three ways of counting was chosen. The same one may be repeated with a new
  // count, while a different one is refused. When none is given this is not called, and Options
  // keeps the defaults of TPrintRequest.
  void Mode(const QString& name, int count) {
    if (!ModeName.isEmpty() && ModeName != name)
      return Usage(
          QCoreApplication::translate("CommandLine", "%1 and %2 cannot go together: choose one").arg(ModeName, name));
    ModeName = name;
    using TCounting = TPrintRequest::TCounting;
    TPrintRequest& o = Result.Arguments.Options;
    // Any name but the first two counts as until the data ends, so a further way of counting needs
    // its own branch here.
    o.Counting = name == "--labels"  ? TCounting::Labels
                 : name == "--pages" ? TCounting::Pages
                                     : TCounting::UntilDataEnds;
    // Zero stands for no count and leaves Count as it was. Real counts start at 1, the least that
    // GenerateRange takes.
    if (count > 0) o.Count = count;
  }

  void Paper(const QString& value) {
    if (Result.Arguments.Paper) return Usage(QCoreApplication::translate("CommandLine", "--paper given twice"));
    TStockPaper paper;
    // Kind is read only after Parse has succeeded. The printer's own paper is refused although it
    // is a valid kind, because the option asks for a definite size.
    if (!TStockPaper::Parse(value, paper) || paper.Kind == TPaperKind::Printer)
      return Usage(
          QCoreApplication::translate("CommandLine", "--paper takes A4, Letter, Legal, A5, WxHmm or WxHin, not \"%1\"")
              .arg(value));
    Result.Arguments.Paper = paper;
  }

  void Pair(const QString& name, const QString& value, std::vector<std::pair<QString, QString>>& into) {
    const qsizetype eq = value.indexOf('=');
    // Refuses both a missing equals sign and an empty name. The value may be empty or contain
    // further equals signs: A=b=c gives A and b=c. Pairs are appended in the order given, and a
    // repeated name is kept twice.
    if (eq <= 0)
      return Usage(QCoreApplication::translate("CommandLine", "%1 needs NAME=VALUE, not \"%2\"").arg(name, value));
    into.emplace_back(value.left(eq), value.mid(eq + 1));
  }

  // These checks wait until all is read, so the order of the arguments makes no difference to
  // them.
  void CheckWhole() {
    const TPrintArguments& a = Result.Arguments;
    // Help and version need no label file. A mistake in the arguments themselves is still
    // reported, since Run does not get here after one.
    if (a.Help || a.Version) return;
    if (a.LabelFile.isEmpty()) return Usage(QCoreApplication::translate("CommandLine", "no label file given"));
    if (!a.Output.isEmpty() && !a.PrinterName.isEmpty())
      return Usage(QCoreApplication::translate("CommandLine", "--output and --printer cannot go together"));
    if (!a.PrinterOptions.empty() && !a.Output.isEmpty())
      return Usage(QCoreApplication::translate("CommandLine", "--option is for a printer, not for --output"));
    if (a.NoCalibration && !a.Calibration.isEmpty())
      return Usage(QCoreApplication::translate("CommandLine", "--calibration and --no-calibration cannot go together"));
  }

  void Usage(const QString& text) { Fail(TArgumentsProblem::Usage, text); }
  void BadValue(const QString& text) { Fail(TArgumentsProblem::BadValue, text); }
  void Fail(TArgumentsProblem problem, const QString& text) {
    // The first problem stays, as one argument can raise two: after --labels 5, --pages 0 is first
    // out of range in Number and then in conflict in Mode, and the range message is the one kept.
    if (Result.Problem != TArgumentsProblem::None) return;
    Result.Problem = problem;
    Result.Message = text;
  }

  const QStringList& Args;
  qsizetype Index = 0;
  // Empty until one of the counting options is read.
  QString ModeName;
  TParsedArguments Result;
};

}  // namespace

TParsedArguments ParsePrintArguments(const QStringList& args) { return TParser(args).Run(); }

// The whole text is a single translation entry in the context "CommandLine", so a change to any
// part of it leaves existing translations without a match.
QString PrintUsage() {
  return QCoreApplication::translate(
      "CommandLine",
      "usage: tagwright --print LABEL.twl [options]\n"
      "Prints a label file without the designer and without a display.\n"
      "\n"
      "Where the pages go (the default CUPS printer when neither is given):\n"
      "  --output FILE.pdf      write a PDF file\n"
      "  --output FILE.png|svg  write pictures: FILE-0001.png, ... one per label\n"
      "  --printer NAME         print on the CUPS printer NAME\n"
      "  --option KEY=VALUE     a setting of the printer's driver (lpoptions -p NAME -l lists them)\n"
      "  --dpi N                the resolution of PNG pictures (36 to 2400; 300)\n"
      "  --sheets               pictures of whole sheets rather than of each label\n"
      "  --paper SIZE           the paper in place of the stock's own: A4, Letter, Legal, A5,\n"
      "                         WxHmm or WxHin (100x150mm, 4x6in)\n"
      "  --no-calibration       print without the printer's calibration (Labels, Calibrate Printer)\n"
      "  --calibration FILE|PRINTER\n"
      "                         calibrate as the file or that printer's calibration says (a PDF\n"
      "                         is never calibrated otherwise)\n"
      "How much (one of them; --pages 1 when none is given):\n"
      "  --labels N             N labels (1 to 999), each with its copies\n"
      "  --pages N              N sheets (1 to 999)\n"
      "  --until-data-ends      one label per record of the import file\n"
      "Options:\n"
      "  --skip N               leave the first N positions of the first sheet empty (0 to 99)\n"
      "  --copies N             copies of each label (1 to 99)\n"
      "  --page-copies N        copies of each sheet (1 to 99)\n"
      "  --guides               print the label edges as guide marks\n"
      "  --data FILE            the import file in place of the one the label names\n"
      "  --set NAME=VALUE       the value of the common input field NAME (repeatable)\n"
      "  --values FILE          a comma-separated file whose first row names the unique input\n"
      "                         fields, then one row of values per label\n"
      "  --save                 write the advanced serial numbers back into the label file\n"
      "  --help, --version\n"
      "\n"
      "Exit status: 0 printed, 1 bad input (a file, label type or value), 2 wrong usage.\n");
}
