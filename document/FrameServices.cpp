#include "document/FrameServices.h"

namespace {

class TNoFrame : public TFrameServices {
public:
  void SetStatusText(const QString&) override {}
  void EnableButton(int, bool) override {}
  // Unlike the other calls this one keeps working: 1, 2, 3 and so on.
  int NextUntitledCount() override { return ++Count; }

private:
  int Count = 0;
};

TFrameServices*& Installed() {
  static TFrameServices* services = nullptr;
  return services;
}

}  // namespace

void SetFrameServices(TFrameServices* services) { Installed() = services; }

TFrameServices* FrameServices() {
  static TNoFrame none;
  return Installed() ? Installed() : &none;
}
