/*
 * Finds a label's import file, opens it with the stored settings and hands it out as a TDataFile
 * that reads record by record. OpenDataFile does all the work that can fail; the class itself only
 * forwards to the reader it owns.
 */
#include "print/DataFile.h"
#include <QCoreApplication>

#include "import/ImportFile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"

TDataFile::TDataFile(std::unique_ptr<TImportFile> file, QStringList headings)
    : File(std::move(file)), Heading(std::move(headings)) {}

// Defined here because the header only declares TImportFile, and unique_ptr needs the complete
// type to delete it.
TDataFile::~TDataFile() = default;

bool TDataFile::NextRecord() { return File->NextRecord(); }

QString TDataFile::ReadError() const { return File->ReadError(); }

QString TDataFile::Field(int fieldNo) const {
  QString value;
  File->GetField(fieldNo, value);
  return value;
}

std::unique_ptr<TDataFile> OpenDataFile(const TImportSettings& settings, const QString& labelFile,
                                        TDataFileError* error) {
  // Filled in step by step but copied to the caller only on failure; after success the caller's
  // error is untouched.
  TDataFileError failure;
  failure.Path = ResolveImportName(settings.FileName, [&](const QString& name) {
    return ResolvePicturePath(name, labelFile, ProgramFiles().Folder);
  });
  // A stream is not opened to see whether it is there: a FIFO opened and closed loses its data.
  if (failure.Path.isEmpty() || !ImportSourceReachable(failure.Path)) {
    failure.Text = QCoreApplication::translate("Message", "Cannot locate import file %1").arg(settings.FileName);
    if (error) *error = failure;
    return nullptr;
  }
  failure.Located = true;
  const bool ascii = settings.Ascii == 1;
  QString message;
  std::unique_ptr<TImportFile> file =
      TImportFile::Open({failure.Path, settings.Separator, settings.Quote, ascii}, &message);
  if (!file) {
    failure.Text = message.isEmpty() && ascii ? TImportFile::CannotOpenText() : message;
    if (error) *error = failure;
    return nullptr;
  }
  QStringList headings;
  // NextRecord comes last because it uses up a record: it may run only when the first one is a
  // heading.
  if (HeadingApplies(ascii, failure.Path) && settings.IgnoreFirstRecord != 0 && file->NextRecord())
    headings = file->Fields();
  return std::make_unique<TDataFile>(std::move(file), headings);
}
