#pragma once
// A small desktop of a test's own, in a temporary folder: application entries, mimeapps.list
// choices, and an opener script that records what it is asked to open. While it exists the
// program reads this desktop and opens files with the script; descriptions are in English.
//
//   TTestDesktop desktop;
//   desktop.App("viewer.desktop", {"image/png"});
//   desktop.Choose("image/png", "viewer.desktop");
//   ...
//   EXPECT_TRUE(desktop.WaitForOpened(1));
//   EXPECT_EQ(desktop.Opened()[0], path);

#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/Opener.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class TTestDesktop {
public:
  TTestDesktop() : SavedLocale(QLocale()) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDir(Root.path()).mkpath("config");
    QDir(Root.path()).mkpath("data/applications");
    Folders.ConfigDirs = {Path("config")};
    Folders.DataDirs = {Path("data")};
    SetDesktopFolders(Folders);
    WriteOpener();
    SetOpenerCommand(Path("opener"));
  }
  ~TTestDesktop() {
    ResetDesktopFolders();
    SetOpenerCommand("xdg-open");
    QLocale::setDefault(SavedLocale);
  }
  TTestDesktop(const TTestDesktop&) = delete;
  TTestDesktop& operator=(const TTestDesktop&) = delete;

  QString Path(const QString& relative) const { return QDir(Root.path()).filePath(relative); }

  // An application entry under data/applications (id may hold a subfolder: "kde/app.desktop").
  void App(const QString& id, const QStringList& mimeTypes, const QString& extra = QString()) {
    QString text = "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=true %f\n";
    if (!mimeTypes.isEmpty()) text += "MimeType=" + mimeTypes.join(';') + ";\n";
    Write("data/applications/" + id, (text + extra).toUtf8());
  }
  // An application entry whose program is the recording script, started as the Exec line says:
  // the script's path, then arguments (field codes as written), under the given Categories.
  void Editor(const QString& id, const QStringList& mimeTypes, const QString& arguments = "%f",
              const QString& categories = "Office;") {
    App(id, mimeTypes, "Exec=\"" + Path("opener") + "\" " + arguments + "\nCategories=" + categories + "\n");
  }
  // A line of config/mimeapps.list's group.
  void Choose(const QString& mimeType, const QString& ids, const QString& group = "Default Applications") {
    Choices[group] << mimeType + "=" + ids;
    QString text;
    for (auto it = Choices.constBegin(); it != Choices.constEnd(); ++it)
      text += "[" + it.key() + "]\n" + it.value().join('\n') + "\n";
    Write("config/mimeapps.list", text.toUtf8());
  }
  void Write(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
    QFile file(Path(relative));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }

  // Every argument list the opener was started with, one string per call (arguments joined by
  // a line feed, so one argument with spaces stays one).
  QStringList Opened() const {
    QFile log(Path("opened.log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList calls = QString::fromUtf8(log.readAll()).split("\n--\n", Qt::SkipEmptyParts);
    return calls;
  }
  // What the opener saw of the file when it ran: its bytes.
  QByteArray OpenedBytes() const {
    QFile copy(Path("opened.copy"));
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
  }
  bool WaitForOpened(int calls) const {
    return QTest::qWaitFor([&] { return Opened().size() >= calls; }, 5000);
  }

  TDesktopFolders Folders;

private:
  void WriteOpener() {
    // Records its arguments, how many there were, and a copy of the file it was given.
    const QString script = QString(
                               "#!/bin/sh\n"
                               "log='%1'\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log.tmp\"; done\n"
                               "printf 'count=%s\\n--\\n' \"$#\" >> \"$log.tmp\"\n"
                               "cat \"$1\" > '%2' 2>/dev/null\n"
                               "cat \"$log.tmp\" > \"$log\"\n")
                               .arg(Path("opened.log"), Path("opened.copy"));
    Write("opener", script.toUtf8());
    QFile::setPermissions(Path("opener"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QTemporaryDir Root;
  QLocale SavedLocale;
  QMap<QString, QStringList> Choices;
};
