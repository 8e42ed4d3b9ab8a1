#include "app/Dump.h"

#include "app/JsonDumper.h"
#include "document/StreamTypes.h"
#include "stream/BufStream.h"

#include <cstdio>
#include <cstring>

QString StreamStatusText(int16_t status, int16_t info) {
  switch (status) {
    case stError: return QString("the file system refused a read: %1").arg(QString::fromLocal8Bit(std::strerror(info)));
    case stInitError: return QString("it cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(info)));
    case stReadError: return "it ends too soon: it is damaged or cut short";
    case stGetError: return QString("it holds an unknown record type %1").arg(info);
    default: return "it holds no label or definition record";
  }
}

int DumpFile(const QString& fileName) {
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  TJsonDumper json;
  TBufStream s(fileName, stOpenRead, 512);
  s.Observer = &json;
  const auto object = s.Get();
  if (s.Status != stOk || !object) {
    std::fprintf(stderr, "tagwright: cannot read %s: %s (stream status %d)\n", qPrintable(fileName),
                 qPrintable(StreamStatusText(s.Status, s.ErrorInfo)), s.Status);
    return 1;
  }
  std::fputs(json.Text().toUtf8().constData(), stdout);
  return 0;
}
