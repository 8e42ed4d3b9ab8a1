/*
 * Keeps two maps in step, one from type id to record and one from C++ type to id, both reached
 * through Registry(). A registration is checked against both maps before either is written, so a
 * refused one changes nothing. Lookup by type finds the id first and then the record, so callers
 * point at the single copy held under the id.
 */
#include "stream/StreamRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace {

struct TRegistry {
  std::map<uint16_t, TStreamRec> ById;  // node-based: the records handed out stay put
  std::unordered_map<std::type_index, uint16_t> IdByType;
};

// Built on first use, so types may register from any static initialiser.
TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

// The first check that fails gives the message, and a null string means no conflict. Ids are
// checked before types, so registering one type twice under the same id is reported as a clash of
// ids.
QString Conflict(const TStreamRec& rec) {
  const TRegistry& r = Registry();
  if (rec.Id == 0)
    return QStringLiteral("stream type id 0 is reserved for \"no object\"; cannot register %1")
        .arg(QString::fromUtf8(rec.TypeName));
  if (auto it = r.ById.find(rec.Id); it != r.ById.end())
    return QStringLiteral("stream type id %1 is already registered for %2; cannot register %3")
        .arg(rec.Id)
        .arg(QString::fromUtf8(it->second.TypeName), QString::fromUtf8(rec.TypeName));
  if (auto it = r.IdByType.find(rec.Type); it != r.IdByType.end())
    return QStringLiteral("%1 is already registered with stream type id %2; cannot register it again as id %3")
        .arg(QString::fromUtf8(rec.TypeName))
        .arg(it->second)
        .arg(rec.Id);
  return {};
}

}  // namespace

bool TryRegisterType(const TStreamRec& rec, QString* why) {
  const QString conflict = Conflict(rec);
  if (!conflict.isEmpty()) {
    if (why) *why = conflict;
    return false;
  }
  Registry().ById.emplace(rec.Id, rec);
  Registry().IdByType.emplace(rec.Type, rec.Id);
  return true;
}

void RegisterType(const TStreamRec& rec) {
  QString why;
  if (TryRegisterType(rec, &why)) return;
  std::fprintf(stderr, "Tagwright: %s\n", why.toLocal8Bit().constData());
  std::exit(1);
}

bool UnregisterType(uint16_t id) {
  TRegistry& r = Registry();
  auto it = r.ById.find(id);
  if (it == r.ById.end()) return false;
  // The type entry goes first, because its key is read from the record that the next line
  // destroys.
  r.IdByType.erase(it->second.Type);
  r.ById.erase(it);
  return true;
}

// The pointer leads into the map itself and stays good until this id is unregistered.
const TStreamRec* FindStreamRec(uint16_t id) {
  const TRegistry& r = Registry();
  auto it = r.ById.find(id);
  return it == r.ById.end() ? nullptr : &it->second;
}

const TStreamRec* FindStreamRec(std::type_index type) {
  auto it = Registry().IdByType.find(type);
  return it == Registry().IdByType.end() ? nullptr : FindStreamRec(it->second);
}

QString StreamTypeName(uint16_t id) {
  const TStreamRec* rec = FindStreamRec(id);
  return rec ? QString::fromUtf8(rec->TypeName) : QString();
}

TScopedStreamType::TScopedStreamType(const TStreamRec& rec, QString* why) : Id(rec.Id), Ok(TryRegisterType(rec, why)) {}

TScopedStreamType::~TScopedStreamType() {
  // After a refused registration the id may belong to another type, whose entry must stay.
  if (Ok) UnregisterType(Id);
}
