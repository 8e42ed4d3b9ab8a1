#include "print/DataFile.h"

#include "import/FileReader.h"
#include "import/ImportFile.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/PicturePath.h"

TDataFile::TDataFile(std::unique_ptr<TImportFile> file, QStringList headings)
    : File(std::move(file)), Heading(std::move(headings)) {}

TDataFile::~TDataFile() = default;

bool TDataFile::NextRecord() { return File->NextRecord(); }

QString TDataFile::Field(int fieldNo) const {
  QString value;
  File->GetField(fieldNo, value);
  return value;
}

std::unique_ptr<TDataFile> OpenDataFile(const TImportSettings& settings, const QString& labelFile,
                                        TDataFileError* error) {
  TDataFileError failure;
  failure.Path = ResolvePicturePath(settings.FileName, labelFile, ProgramFiles().Folder);
  TFileReader readable;
  if (failure.Path.isEmpty() || !readable.Open(failure.Path)) {
    failure.Text = QStringLiteral("Cannot locate import file %1").arg(settings.FileName);
    if (error) *error = failure;
    return nullptr;
  }
  readable.Close();
  failure.Located = true;
  const bool ascii = settings.Ascii == 1;
  std::unique_ptr<TImportFile> file = TImportFile::Open({failure.Path, settings.Separator, settings.Quote, ascii});
  if (!file) {
    if (ascii) failure.Text = TImportFile::CannotOpenText();
    if (error) *error = failure;
    return nullptr;
  }
  QStringList headings;
  if (ascii && settings.IgnoreFirstRecord != 0 && file->NextRecord()) headings = file->Fields();
  return std::make_unique<TDataFile>(std::move(file), headings);
}
