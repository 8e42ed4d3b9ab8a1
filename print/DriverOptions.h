#pragma once
// The options of a CUPS printer's driver (darkness, speed, media type, cutter: what
// `lpoptions -p NAME -l` lists), handed to the job as `lp -o KEY=VALUE` would.

#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

class QPrinter;

using TDriverOptions = std::vector<std::pair<QString, QString>>;

// Adds the options to those the printer's jobs carry; a key given again replaces its value.
void SetDriverOptions(QPrinter& printer, const TDriverOptions& options);
TDriverOptions DriverOptions(QPrinter& printer);

// The options chosen for a printer in the printer setup, kept per printer in the settings file
// (section "Printer Options") for its later jobs, in this run and the next ones.
void KeepDriverOptions(QPrinter& printer);
void RestoreDriverOptions(QPrinter& printer);

// What the driver says is loaded (its default page size), when that is not the page a roll
// stock prints on: a sentence for the user; empty when they agree or the driver says nothing.
// widthOnly: tape, whose length is the job's to choose.
QString LoadedMediaMismatch(const QString& printerName, QSizeF pageMm, bool widthOnly);
