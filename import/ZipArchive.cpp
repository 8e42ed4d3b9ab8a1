/*
 * Opens a zip archive read-only through libzip and hands out its entries by name. Stream wraps a
 * libzip file handle in a sequential QIODevice that owns it, and Read collects such a stream into
 * memory up to a bound. The entry streams work through the archive's handle, so the TZipArchive
 * must outlive them.
 */
#include "import/ZipArchive.h"

#include <QFile>
#include <zip.h>

namespace {

// One entry read through libzip, as a sequential device for QXmlStreamReader.
class TZipEntryDevice : public QIODevice {
public:
  explicit TZipEntryDevice(zip_file_t* file) : File(file) { open(QIODevice::ReadOnly); }
  ~TZipEntryDevice() override {
    close();
    zip_fclose(File);
  }
  bool isSequential() const override { return true; }

protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const zip_int64_t n = zip_fread(File, data, zip_uint64_t(maxSize));
    // libzip reports failure as a negative count, QIODevice as -1; 0 at the end of the entry
    // passes through.
    return n < 0 ? -1 : n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  zip_file_t* File;
};

QString ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The message belongs to error, so it is copied before zip_error_fini releases it.
  const QString text = QString::fromUtf8(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

}  // namespace

TZipArchive::~TZipArchive() { zip_discard(Archive); }

std::unique_ptr<TZipArchive> TZipArchive::Open(const QString& fileName, QString* reason) {
  int code = 0;
  zip* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    if (reason) *reason = ZipErrorText(code);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<TZipArchive>(new TZipArchive(archive));
}

bool TZipArchive::Has(const QString& entry) const {
  return zip_name_locate(Archive, entry.toUtf8().constData(), 0) >= 0;
}

std::optional<qint64> TZipArchive::Size(const QString& entry) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // zip_stat can succeed without knowing the size; only the flag in valid says that stat.size was
  // filled in.
  if (zip_stat(Archive, entry.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return qint64(stat.size);
}

std::unique_ptr<QIODevice> TZipArchive::Stream(const QString& entry) const {
  zip_file_t* file = zip_fopen(Archive, entry.toUtf8().constData(), 0);
  if (!file) return nullptr;
  return std::make_unique<TZipEntryDevice>(file);
}

std::optional<QByteArray> TZipArchive::Read(const QString& entry, qint64 maxBytes) const {
  const std::unique_ptr<QIODevice> stream = Stream(entry);
  if (!stream) return std::nullopt;
  // The stated size may lie: read one byte past the bound to know.
  QByteArray bytes = stream->read(maxBytes + 1);
  if (bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}
