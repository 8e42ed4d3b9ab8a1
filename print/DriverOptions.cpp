/*
 * Reads and writes the option list that Qt's CUPS print engine holds for a QPrinter, and keeps it
 * per printer name in the program's ini file. SetDriverOptions merges new pairs into what
 * DriverOptions reads back and hands the whole list to the engine. KeepDriverOptions stores the
 * list as one line of text; RestoreDriverOptions parses that line and merges it in through
 * SetDriverOptions. LoadedMediaMismatch stands apart and compares the printer's default page size
 * with a stock's page.
 */
#include "print/DriverOptions.h"

#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Where Qt's CUPS engine keeps the job's -o options: key and value in turn.
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A loaded roll narrower or shorter than this differs from the stock's page.
constexpr double MediaToleranceMm = 1;

constexpr auto OptionsSection = "Printer Options";

// "KEY=VALUE KEY=VALUE", each part percent-encoded.
QString OptionsText(const TDriverOptions& options) {
  // Encoding turns a space into %20 and an equals sign into %3D, so neither can be mistaken for a
  // separator: the key media with the value "4 x 6" becomes media=4%20x%206.
  QStringList parts;
  for (const auto& [key, value] : options)
    parts << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
  return parts.join(' ');
}

TDriverOptions OptionsOf(const QString& text) {
  TDriverOptions options;
  for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
    const qsizetype eq = part.indexOf('=');
    // A part without an equals sign (-1) or with an empty key (0) is dropped; "speed=" stays, with
    // an empty value.
    if (eq <= 0) continue;
    options.emplace_back(QUrl::fromPercentEncoding(part.left(eq).toLatin1()),
                         QUrl::fromPercentEncoding(part.mid(eq + 1).toLatin1()));
  }
  return options;
}

}  // namespace

void KeepDriverOptions(QPrinter& printer) {
  // Only native output with a named printer has options to keep, since the name is the key in the
  // ini section.
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) return;
  WritePrivateProfileString(OptionsSection, printer.printerName(), OptionsText(DriverOptions(printer)),
                            ProgramFiles().IniFileName);
}

void RestoreDriverOptions(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) return;
  const QString kept =
      GetPrivateProfileString(OptionsSection, printer.printerName(), QString(), ProgramFiles().IniFileName);
  if (!kept.isEmpty()) SetDriverOptions(printer, OptionsOf(kept));
}

void SetDriverOptions(QPrinter& printer, const TDriverOptions& options) {
  // The engine's property is replaced as a whole, so the options already there are read first;
  // setting one option would otherwise drop the others.
  TDriverOptions all = DriverOptions(printer);
  for (const auto& option : options) {
    const auto same =
        std::find_if(all.begin(), all.end(), [&](const auto& kept) { return kept.first == option.first; });
    if (same != all.end())
      same->second = option.second;
    else
      all.push_back(option);
  }
  QStringList list;
  for (const auto& [key, value] : all) list << key << value;
  if (QPrintEngine* engine = printer.printEngine()) engine->setProperty(CupsOptionsKey, list);
}

TDriverOptions DriverOptions(QPrinter& printer) {
  TDriverOptions options;
  QPrintEngine* engine = printer.printEngine();
  if (!engine || printer.outputFormat() != QPrinter::NativeFormat) return options;
  const QStringList list = engine->property(CupsOptionsKey).toStringList();
  // Testing i + 1 leaves out a last key that has no value: five entries give two pairs.
  for (qsizetype i = 0; i + 1 < list.size(); i += 2) options.emplace_back(list[i], list[i + 1]);
  return options;
}

QString LoadedMediaMismatch(const QString& printerName, QSizeF pageMm, bool widthOnly) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
  if (info.isNull()) return QString();
  const QPageSize loaded = info.defaultPageSize();
  if (!loaded.isValid()) return QString();
  const QSizeF mm = loaded.size(QPageSize::Millimeter);
  // With a tolerance of 1 mm, 101.6 x 152.4 matches 102 x 152; 101.6 x 150 does not, unless
  // widthOnly leaves the height out.
  auto near = [widthOnly](QSizeF a, QSizeF b) {
    return std::abs(a.width() - b.width()) <= MediaToleranceMm &&
           (widthOnly || std::abs(a.height() - b.height()) <= MediaToleranceMm);
  };
  if (near(mm, pageMm)) return QString();
  return QStringLiteral(
             "The printer %1 has %2 (%3 x %4 mm) loaded, but this stock's labels are %5 x %6 mm. "
             "Load the stock's labels, or the labels will not print where they should.")
      .arg(printerName, loaded.name())
      .arg(mm.width(), 0, 'f', 1)
      .arg(mm.height(), 0, 'f', 1)
      .arg(pageMm.width(), 0, 'f', 1)
      .arg(pageMm.height(), 0, 'f', 1);
}
