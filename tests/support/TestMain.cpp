// One QApplication per test program, offscreen, at 96 dpi (or TW_TEST_FONT_DPI), with a private
// data folder.
#include "support/UndrivenModal.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QtMessageHandler StandardHandler = nullptr;

// The offscreen platform says this of every fixed-size dialog; it tells nothing about our code.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support propagateSizeHints")) return;
  if (StandardHandler) StandardHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QTemporaryDir home;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A test that runs this program as a child on another desktop's resolution says so here.
  const QByteArray dpi = qgetenv("TW_TEST_FONT_DPI");
  qputenv("QT_FONT_DPI", dpi.isEmpty() ? QByteArray("96") : dpi);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  qputenv("TAGWRITE_HOME", home.path().toLocal8Bit());
  StandardHandler = qInstallMessageHandler(QuietMessages);
  QApplication app(argc, argv);
  InstallUndrivenModalHandler();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
