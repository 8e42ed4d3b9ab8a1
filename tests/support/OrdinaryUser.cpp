#include "support/OrdinaryUser.h"

#include <QFile>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TUser {
  uid_t Uid;
  gid_t Gid;
};

// The user a root process hands the step to.
TUser Ordinary() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  return nobody ? TUser{nobody->pw_uid, nobody->pw_gid} : TUser{65534, 65534};
}

}  // namespace

void MakeReadOnlyFolder(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  const TUser user = Ordinary();
  if (geteuid() == 0 && chown(path.constData(), user.Uid, user.Gid) != 0) return;
  chmod(path.constData(), S_IRUSR | S_IXUSR);
}

void MakeWritableAgain(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  if (geteuid() == 0 && chown(path.constData(), geteuid(), getegid()) != 0) return;
  chmod(path.constData(), S_IRWXU);
}

int RunAsOrdinaryUser(const std::function<int()>& step) {
  const TUser user = Ordinary();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(user.Gid, user.Gid, user.Gid) != 0 ||
                           setresuid(user.Uid, user.Uid, user.Uid) != 0))
      _exit(255);
    // No exit handlers: the child shares the parent's Qt and test state, which are the parent's to end.
    _exit(step() & 0xFF);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
