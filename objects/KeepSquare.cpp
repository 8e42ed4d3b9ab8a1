/*
 * Runs a kind's own size response, then squares the area: 50 x 50 dragged to 80 x 50 has grown and
 * becomes 80 x 80.
 */
#include "objects/KeepSquare.h"

#include "objects/LabObjWindow.h"

namespace {

int32_t AreaOf(const TLabObjWindow& obj) {
  const QSize size = obj.AreaSize();
  return int32_t(size.width()) * int32_t(size.height());
}

}  // namespace

void KeepSquare(TLabObjWindow& obj, int32_t& lastArea, const std::function<void()>& inherited) {
  // Compared before inherited runs, since that may change the size itself.
  const bool grown = AreaOf(obj) > lastArea;
  const std::weak_ptr<void> alive = obj.LifeToken();
  inherited();
  if (alive.expired()) return;
  obj.MakeSquare(grown);
  if (alive.expired()) return;
  lastArea = AreaOf(obj);
}
