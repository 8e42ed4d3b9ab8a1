#pragma once
// A CUPS scheduler of the test's own: its own folder, a free port on 127.0.0.1, queues made
// from CUPS's own drivers that write what they print to files (FileDevice Yes). Nothing of the
// machine's own CUPS is touched; the scheduler stops with the object.
//
//   TCupsServer cups;
//   ASSERT_TRUE(cups.Running()) << cups.Problem();
//   const QString out = cups.AddQueue("Zebra", "drv:///sample.drv/zebra.ppd");
//   ... CUPS_SERVER=cups.Address() tagwright --print ... --printer Zebra; cups.WaitForJobs();

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TCupsServer {
public:
  TCupsServer() {
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty()) {
      Why = "cupsd is not installed (scripts/install-deps installs cups)";
      return;
    }
    // The filters run as the scheduler's user: they read and write in here.
    QFile::setPermissions(Root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* dir : {"spool", "tmp", "cache", "state", "log", "out", "ppd"}) QDir(Root.path()).mkpath(dir);
    for (const char* open : {"tmp", "out"}) QFile::setPermissions(Path(open), QFileDevice::Permissions(0x7777));
    Port = FreePort();
    Write("cupsd.conf", QString("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
                                "</Policy>\n")
                            .arg(Port));
    Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                     "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                     "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup root\nSandboxing Relaxed\n")
                                 .arg(Root.path()));
    Daemon.setProcessChannelMode(QProcess::MergedChannels);
    Daemon.start(cupsd, {"-f", "-c", Path("cupsd.conf"), "-s", Path("cups-files.conf")});
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000 && Daemon.state() != QProcess::NotRunning) {
      if (Tool("lpstat", {"-r"}).contains("is running")) return;
      QThread::msleep(100);
    }
    Why = "the test's cupsd did not start: " + QString::fromLocal8Bit(Daemon.readAll()) + ErrorLog();
  }
  ~TCupsServer() {
    if (Daemon.state() == QProcess::NotRunning) return;
    Daemon.terminate();
    if (!Daemon.waitForFinished(10000)) Daemon.kill();
    Daemon.waitForFinished(5000);
  }
  TCupsServer(const TCupsServer&) = delete;
  TCupsServer& operator=(const TCupsServer&) = delete;

  bool Running() const { return Why.isEmpty(); }
  QString Problem() const { return Why; }
  // For CUPS_SERVER and the tools' -h.
  QString Address() const { return QString("127.0.0.1:%1").arg(Port); }
  QString Path(const QString& name) const { return Root.filePath(name); }
  QString ErrorLog() const {
    QFile log(Path("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  }

  // A queue of the model (lpinfo -m names them) printing to a file of its own; that file.
  QString AddQueue(const QString& name, const QString& model) {
    const QString out = Path("out/" + name);
    Tool("lpadmin", {"-p", name, "-E", "-v", "file://" + out, "-m", model});
    return out;
  }
  // A tool of CUPS's own (lpstat, lpadmin, lpoptions) asked of this server.
  QString Tool(const QString& program, const QStringList& args) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, QStringList{"-h", Address()} + args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAll());
  }
  // Until every job has gone through its driver; false when that takes more than a minute.
  bool WaitForJobs() const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
      if (Tool("lpstat", {"-o"}).trimmed().isEmpty()) return true;
      QThread::msleep(200);
    }
    return false;
  }

private:
  // A port the system has free now: bound at 0, read back, let go.
  static int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    if (fd >= 0) close(fd);
    return port;
  }
  void Write(const QString& name, const QString& text) const {
    QFile f(Path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
  }

  QTemporaryDir Root;
  QProcess Daemon;
  int Port = 0;
  QString Why;
};
