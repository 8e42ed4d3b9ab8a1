// tagwright [FILE]            the designer, opening FILE
// tagwright --dump FILE       a label or definition file as JSON, no window
#include "app/Dump.h"
#include "app/LabApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

int RunDump(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tagwright --dump FILE\n");
    return 2;
  }
  return DumpFile(args[2]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && QByteArray(argv[1]) == "--dump") return RunDump(argc, argv);
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "tagwright: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "The designer needs one; to read a file without it, use: tagwright --dump FILE\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tagwright");
  QStringList args = app.arguments();
  args.removeFirst();
  // The whole remaining command line names one file, blanks and all.
  return TLabApp().Run(args.join(' '));
}
