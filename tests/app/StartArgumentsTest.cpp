// The program's command line as a user types it: an option it does not know is told with the
// usage, and the command-line modes print nothing of Qt's own worries.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

struct TRun {
  int Status;
  QString Err;
};

TRun RunProgram(const QStringList& args, bool withRuntimeDir) {
  TTempFolder dir;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TAGWRITE_HOME", dir.Path(""));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  if (withRuntimeDir)
    env.insert("XDG_RUNTIME_DIR", dir.Path(""));
  else
    env.remove("XDG_RUNTIME_DIR");
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir.Path(""));
  p.start(TW_BINARY_DIR "/tagwright", args);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(StartArguments, AnUnknownOptionIsToldWithTheUsage) {
  for (const char* option : {"--frobnicate", "--prnt"}) {
    SCOPED_TRACE(option);
    const TRun run = RunProgram({option}, true);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.startsWith(QString("tagwright: unknown option %1\nusage: tagwright").arg(option)))
        << run.Err.toStdString();
  }
}

TEST(StartArguments, TheCommandLineModesSayNothingOfTheRuntimeFolder) {
  const TRun run = RunProgram({"--print", "nosuch.twl", "--output", "out.pdf"}, false);
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(run.Err.contains("XDG_RUNTIME_DIR")) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("nosuch.twl")) << run.Err.toStdString();
}
