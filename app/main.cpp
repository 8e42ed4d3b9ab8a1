// tagwright [FILE]                  the designer, opening FILE
// tagwright --dump FILE             a label or definition file as JSON, no window
// tagwright --print FILE [options]  the print job, no window and no display (--print --help)
#include "app/BatchPrint.h"
#include "app/Dump.h"
#include "app/LabApp.h"
#include "app/PrintArguments.h"
#include "app/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP("CommandLine",
                                                "usage: tagwright [LABEL.twl]                  the designer\n"
                                                "       tagwright --print LABEL.twl [options]  print without the "
                                                "designer (--print --help)\n"
                                                "       tagwright --dump FILE                  a label or definition "
                                                "file as JSON\n"
                                                "       tagwright --help | --version\n");

void Print(FILE* to, const char* english) {
  std::fputs(QCoreApplication::translate("CommandLine", english).toLocal8Bit().constData(), to);
}

int ShowUsage(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  InstallTranslations();
  Print(stdout, Usage);
  return 0;
}

bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

int RunDump(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  InstallTranslations();
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    Print(stderr, QT_TRANSLATE_NOOP("CommandLine", "usage: tagwright --dump FILE\n"));
    return 2;
  }
  return DumpFile(args[2]);
}

// Never on a display, also where there is one: a script's job must not depend on a session.
// No widget either: the label is a document alone, and Qt refuses a widget without QApplication.
int RunPrint(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("Tagwright");
  InstallTranslations();
  return PrintFromCommandLine(app.arguments().mid(2));
}

// Qt's warning about a missing or loose XDG_RUNTIME_DIR says nothing a user of the program can
// act on, and the command-line modes' output is read by scripts.
QtMessageHandler StandardHandler = nullptr;

void QuietRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("QStandardPaths: ") && message.contains("runtime")) return;
  if (StandardHandler) StandardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  StandardHandler = qInstallMessageHandler(QuietRuntimeDirWarning);
  const QByteArray mode = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
  if (mode == "--dump") return RunDump(argc, argv);
  if (mode == "--print") return RunPrint(argc, argv);
  if (mode == "--help" || mode == "-h") return ShowUsage(argc, argv);
  if (mode == "--version") return std::printf("tagwright %s\n", TW_VERSION), 0;
  // A file whose name starts with "--" is opened as ./--name.
  if (mode.startsWith("--")) {
    QCoreApplication app(argc, argv);
    InstallTranslations();
    std::fprintf(stderr, "tagwright: %s\n",
                 qPrintable(QCoreApplication::translate("CommandLine", "unknown option %1").arg(mode)));
    Print(stderr, Usage);
    return 2;
  }
  if (!HasDisplay()) {
    QCoreApplication app(argc, argv);
    InstallTranslations();
    Print(stderr, QT_TRANSLATE_NOOP("CommandLine",
                                    "tagwright: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                                    "The designer needs one; without it, print with: tagwright --print FILE --output "
                                    "FILE.pdf\n"
                                    "or read a file with: tagwright --dump FILE\n"));
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tagwright");
  InstallTranslations();
  QStringList args = app.arguments();
  args.removeFirst();
  // The whole remaining command line names one file, blanks and all.
  return TLabApp().Run(args.join(' '));
}
