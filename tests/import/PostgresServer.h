#pragma once
// A PostgreSQL server of the test's own: a cluster in a temporary folder, listening on its own
// socket folder and on 127.0.0.1 at a port of its own, stopped and removed afterwards. Its user
// "tagwright" logs in over TCP with a password. PostgreSQL refuses to run as root, so under root
// the cluster belongs to the postgres account and its programs run as that account.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <unistd.h>

class TPostgresServer {
public:
  static constexpr const char* Password = "s3cret-label";

  TPostgresServer() {
    const QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (versions.isEmpty()) return;
    Bin = "/usr/lib/postgresql/" + versions.last() + "/bin/";
    Folder.setAutoRemove(true);
    QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFile pw(Folder.filePath("pw")); pw.open(QIODevice::WriteOnly)) pw.write(QByteArray(Password) + "\n");
    if (geteuid() == 0) QProcess::execute("chown", {"-R", "postgres:postgres", Folder.path()});
    if (!Run("initdb", {"-D", DataDir(), "-U", "tagwright", "--pwfile", Folder.filePath("pw"), "--auth-local=trust",
                        "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C"}))
      return;
    QDir().mkpath(Folder.filePath("sock"));
    if (geteuid() == 0) QProcess::execute("chown", {"postgres:postgres", Folder.filePath("sock")});
    for (int attempt = 0; attempt < 5 && !Started; ++attempt) {
      Port = 20000 + int((getpid() * 7 + attempt * 131) % 30000);
      Started = Run("pg_ctl",
                    {"-D", DataDir(), "-w", "-t", "60", "-l", Folder.filePath("log"), "-o",
                     QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1").arg(Folder.filePath("sock")).arg(Port),
                     "start"});
    }
  }
  ~TPostgresServer() {
    if (Started) Run("pg_ctl", {"-D", DataDir(), "-w", "-m", "fast", "stop"});
    if (geteuid() == 0) QProcess::execute("chown", {"-R", "root:root", Folder.path()});
  }

  bool IsRunning() const { return Started; }
  int PortNumber() const { return Port; }
  QString Log() const {
    QFile log(Folder.filePath("log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }
  // Runs SQL in the database "postgres" over the socket folder.
  bool Sql(const QString& sql) {
    return Run("psql", {"-h", Folder.filePath("sock"), "-p", QString::number(Port), "-U", "tagwright", "-d", "postgres",
                        "-v", "ON_ERROR_STOP=1", "-q", "-c", sql});
  }

private:
  QString DataDir() const { return Folder.filePath("data"); }
  bool Run(const QString& program, QStringList arguments) {
    QString command = Bin + program;
    if (geteuid() == 0) {
      arguments.prepend(command);
      arguments = QStringList{"-u", "postgres", "--"} + arguments;
      command = "runuser";
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QDir::tempPath());
    process.start(command, arguments);
    const bool ok =
        process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok) Output += process.readAll();
    return ok;
  }

  QTemporaryDir Folder;
  QString Bin;
  int Port = 0;
  bool Started = false;

public:
  QByteArray Output;  // what failed programs said
};
