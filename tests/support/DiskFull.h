#pragma once
// While it exists, files this process writes cannot grow past the given size: writes beyond it
// fail as on a full disk (the signal that would end the process is ignored meanwhile).

#include <csignal>
#include <sys/resource.h>

class TDiskFull {
public:
  explicit TDiskFull(rlim_t bytes) : OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit small = Saved;
    small.rlim_cur = bytes;
    Ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~TDiskFull() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  TDiskFull(const TDiskFull&) = delete;
  TDiskFull& operator=(const TDiskFull&) = delete;
  bool Active() const { return Ok; }

private:
  void (*OldHandler)(int);
  rlimit Saved{};
  bool Ok = false;
};
