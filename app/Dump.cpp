/*
 * Reads one record from a stream with a JSON writer attached as its observer, and words a failed
 * read as a sentence. DumpFile supplies the file and standard output, DumpRecord does the reading,
 * and StatusText picks the message from the stream's state. JSON goes to standard output and
 * messages to standard error, so the output can be piped.
 */
#include "app/Dump.h"
#include <QCoreApplication>

#include "app/JsonDumper.h"
#include "document/StreamTypes.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"
#include "stream/StreamRegistry.h"

#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// info is an errno value here; strerror answers in the locale's encoding, hence fromLocal8Bit.
QString SystemText(int16_t info) { return QString::fromLocal8Bit(std::strerror(info)); }

QString ReadErrorText(int16_t info) {
  switch (info) {
    case erNestedTooDeep:
      return QCoreApplication::translate("CommandLine",
                                         "its records are nested more than %1 deep: it is damaged or not a label file")
          .arg(MaxRecordDepth);
    case erCountOutOfRange:
      return QCoreApplication::translate("CommandLine",
                                         "it holds a collection whose item count is out of range (0 to %1)")
          .arg(MaxCollectionSize);
    default: return QCoreApplication::translate("CommandLine", "it ends too soon: it is damaged or cut short");
  }
}

QString GetErrorText(const TStream& s) {
  const uint16_t id = uint16_t(s.ErrorInfo);
  const QString found = StreamTypeName(id);
  // Without an expectation or a name for the type found, only the number can be reported.
  if (!s.Expected || found.isNull())
    return QCoreApplication::translate("CommandLine", "it holds an unknown record type %1").arg(id);
  return QCoreApplication::translate("CommandLine", "it holds a %1 record (type %2) where %3 belongs")
      .arg(found)
      .arg(id)
      .arg(QString::fromUtf8(s.Expected));
}

// The stream knows what it expected, so a misplaced record is named with the place it was in.
QString StatusText(const TStream& s) {
  return s.Status == stGetError ? GetErrorText(s) : StreamStatusText(s.Status, s.ErrorInfo);
}

// The definition file's collection is read as any collection; its items must be label types.
void CheckContent(const TStreamable& object, TStream& s) {
  if (const auto* types = dynamic_cast<const TCollection*>(&object)) CheckLabelTypeItems(*types, s);
}

}  // namespace

// What info means depends on status: an errno for stError and stInitError, an er code for
// stReadError, a record type for stGetError.
QString StreamStatusText(int16_t status, int16_t info) {
  switch (status) {
    case stError:
      return QCoreApplication::translate("CommandLine", "the file system refused a read: %1").arg(SystemText(info));
    case stInitError:
      return QCoreApplication::translate("CommandLine", "it cannot be opened: %1").arg(SystemText(info));
    case stReadError: return ReadErrorText(info);
    case stGetError:
      // info is signed, so a type above 32767 comes in negative; the cast restores it: -2 prints
      // as 65534.
      return QCoreApplication::translate("CommandLine", "it holds an unknown record type %1").arg(uint16_t(info));
    default: return QCoreApplication::translate("CommandLine", "it holds no label or definition record");
  }
}

bool DumpRecord(TStream& s, QIODevice& out, QString& why) {
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  TJsonDumper json(out);
  s.Observer = &json;
  const auto object = s.Get();
  // Runs before the status test below, so a wrong item reported on s fails the whole read.
  if (object) CheckContent(*object, s);
  // json is local and s outlives it, so the pointer must not stay behind.
  s.Observer = nullptr;
  json.Finish();
  // A null object with stOk also fails; StatusText then falls to the default text about no record.
  if (s.Status == stOk && object) return true;
  why = StatusText(s);
  return false;
}

int DumpFile(const QString& fileName) {
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
  TBufStream s(fileName, stOpenRead, 512);
  QString why;
  const bool read = DumpRecord(s, out, why);
  out.flush();
  if (!read) {
    std::fprintf(stderr, "tagwright: %s\n",
                 qPrintable(QCoreApplication::translate("CommandLine", "cannot read %1: %2 (stream status %3)")
                                .arg(fileName, why, QString::number(s.Status))));
    return 1;
  }
  // A record ending at 4980 in a file of 5000 bytes leaves 20: a warning, but the result is still
  // 0.
  const int32_t left = s.GetSize() - s.GetPos();
  if (left > 0)
    std::fprintf(stderr, "tagwright: %s\n",
                 qPrintable(QCoreApplication::translate("CommandLine",
                                                        "%1 has %2 bytes after its record; they are not part of it")
                                .arg(fileName, QString::number(left))));
  return 0;
}
