/*
 * Chooses the reader for a source and settles what its name means. Open tries a spreadsheet first,
 * then a database address, and only then goes by IsAscii. Resolving and checking a name use the
 * same SheetOfName split and the same rule that an existing file wins over an address, so they
 * agree with Open.
 */
#include "import/ImportFile.h"
#include <QCoreApplication>

#include "import/AsciiImport.h"
#include "import/DBaseFile.h"
#include "import/SheetImport.h"
#include "import/SqlImport.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A label has no field for the sheet: its file name may carry it, as "book.xlsx?sheet=Orders".
std::pair<QString, QString> SheetOfName(const QString& fileName, const QString& sheet) {
  // In "book.xlsx?sheet=Orders" at is 9: the file is the 9 characters before it, the sheet what
  // follows the 7 of the marker. A file that exists under the whole name is not split, and a sheet
  // given separately wins over the one in the name.
  const qsizetype at = fileName.lastIndexOf(QLatin1String("?sheet="));
  if (at < 0 || QFileInfo::exists(fileName)) return {fileName, sheet};
  return {fileName.left(at), sheet.isEmpty() ? fileName.mid(at + 7) : sheet};
}

}  // namespace

std::unique_ptr<TImportFile> TImportFile::Open(const TImportSource& source, QString* message) {
  if (message) message->clear();
  if (const auto [file, sheet] = SheetOfName(source.FileName, source.Sheet); TSheetImport::IsSpreadsheet(file))
    return TSheetImport::Open(file, sheet, message);
  // A file of that name is a file, whatever its name looks like.
  if (const std::optional<TSqlSource> sql = TSqlSource::Parse(source.FileName);
      sql && !QFileInfo::exists(source.FileName))
    return TSqlImport::Open(*sql, source.Password, message);
  if (!source.IsAscii) return TDBaseFile::Open(source.FileName);
  return TAsciiImport::Open(source.FileName, source.Separator, source.Quote, message);
}

QStringList TImportFile::Fields() {
  QStringList fields;
  const int count = FieldCount();
  for (int k = 1; k <= count; ++k) {
    QString text;
    // The result is ignored: a field that gives false leaves text empty and still takes its place
    // in the list.
    GetField(k, text);
    fields.append(text);
  }
  return fields;
}

std::optional<QStringList> FirstRecordFields(const TImportSource& source, QString* message) {
  const auto file = TImportFile::Open(source, message);
  if (!file) return std::nullopt;
  return file->NextRecord() ? file->Fields() : QStringList();
}

bool HeadingApplies(bool isAscii, const QString& fileName) {
  return isAscii || TSheetImport::IsSpreadsheet(SheetOfName(fileName, {}).first);
}

QString StorableImportName(const QString& fileName) {
  const std::optional<TSqlSource> sql = TSqlSource::Parse(fileName);
  return sql && !sql->Password.isEmpty() ? sql->Address() : fileName;
}

namespace {

bool IsAddress(const QString& name) { return TSqlSource::Parse(name) && !QFileInfo::exists(name); }

bool IsStream(const QString& name) {
  const QFileInfo info(name);
  return info.exists() && !info.isFile() && !info.isDir();
}

}  // namespace

QString ResolveImportName(const QString& name, const std::function<QString(const QString&)>& resolve) {
  // Standard input, a pipe or a FIFO is where it is named.
  if (IsAddress(name) || IsStream(name)) return name;
  const auto [file, sheet] = SheetOfName(name, {});
  const QString found = resolve(file);
  // When resolve turns book.xlsx into /data/book.xlsx, "book.xlsx?sheet=Orders" becomes
  // "/data/book.xlsx?sheet=Orders". If nothing was split off, file equals name and no marker is
  // added.
  return found.isEmpty() || file == name ? found : found + "?sheet=" + sheet;
}

QString DataFileName(const QString& argument) {
  if (argument == "-") return QStringLiteral("/dev/stdin");
  return ResolveImportName(argument, [](const QString& file) { return QFileInfo(file).absoluteFilePath(); });
}

bool ImportSourceReachable(const QString& name, QString* reason) {
  if (IsAddress(name)) return true;
  const QString fileName = SheetOfName(name, {}).first;
  if (IsStream(fileName)) return true;
  const QFileInfo info(fileName);
  QFile file(fileName);
  // The folder test comes first because a folder can be opened for reading on Linux. The QFile
  // closes itself on return.
  if (!info.isDir() && file.open(QIODevice::ReadOnly)) return true;
  if (reason) *reason = info.isDir() ? QCoreApplication::translate("Message", "it is a folder") : file.errorString();
  return false;
}
