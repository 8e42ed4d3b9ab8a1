/*
 * Owns the program's label types and moves them to and from the definition file, together with the
 * stock feeds kept beside it. FirstLabelType and FindLabelType go through LabelTypeAt, which
 * withholds empty slots and types with a layout problem, while indexes remain those of the whole
 * collection. A replaced type moves to a retired list, where old pointers to it stay valid; a
 * deleted one is destroyed once the listeners have been told.
 */
#include "stock/LabelTypes.h"
#include <QCoreApplication>

#include "stock/StockFeed.h"

#include "platform/windows/MessageBox.h"
#include "stream/BufStream.h"

#include <map>
#include <vector>

TLabelType* CurrentLabelType = nullptr;

namespace {

// A local static, like the two below, so it is constructed on first use whatever the order of
// static initialisation.
std::unique_ptr<TCollection>& Types() {
  // Empty until the frame loads the definition file.
  static std::unique_ptr<TCollection> types = std::make_unique<TCollection>(20, 20);
  return types;
}

std::vector<std::unique_ptr<TStreamable>>& Retired() {
  static std::vector<std::unique_ptr<TStreamable>> retired;
  return retired;
}

std::map<int, TLabelTypeDeleted>& Listeners() {
  static std::map<int, TLabelTypeDeleted> listeners;
  return listeners;
}

constexpr uint16_t BufferSize = 512;

void ReportError(const QString& text) {
  MessageBox(nullptr, text, QT_TRANSLATE_NOOP("Message", "Error"), MB_ICONHAND | MB_OK);
}

}  // namespace

TCollection& LabelTypes() { return *Types(); }

void SetLabelTypes(std::unique_ptr<TCollection> types) { Types() = std::move(types); }

TLabelType* LabelTypeAt(int index) {
  TLabelType* type = LabelTypes().AtAs<TLabelType>(index);
  return type && type->LayoutProblem().isEmpty() ? type : nullptr;
}

QString LabelTypeProblem(const QString& name) {
  // Reads the collection directly, since LabelTypeAt would hide the very types that have a problem
  // to report.
  for (int i = 0; i < LabelTypes().Count(); ++i)
    if (const auto* t = LabelTypes().AtAs<TLabelType>(i); t && !t->Name.isNull() && t->Name == name)
      return t->LayoutProblem();
  return QString();
}

TLabelType* FirstLabelType() {
  for (int i = 0; i < LabelTypeCount(); ++i)
    if (TLabelType* type = LabelTypeAt(i)) return type;
  return nullptr;
}

void LoadLabelTypes(const QString& defFileName) {
  // The old collection is destroyed before the file is read, so LabelTypes must not be called
  // until the new one is set below.
  SetLabelTypes(nullptr);
  std::unique_ptr<TCollection> loaded;
  {
    TBufStream s(defFileName, stOpenRead, BufferSize);
    loaded = s.GetAs<TCollection>(nullptr, "a collection of label types");
    if (loaded) CheckLabelTypeItems(*loaded, s);
    // CheckLabelTypeItems reports through s, so this one test covers a damaged file and a foreign
    // item alike.
    if (s.Status != stOk) loaded.reset();
  }
  // A file that holds no collection (id 0) is as unusable as a damaged one.
  if (!loaded) {
    ReportError(QT_TRANSLATE_NOOP("Message", "Unable to load label definition file"));
    loaded = std::make_unique<TCollection>(30, 10);
  }
  SetLabelTypes(std::move(loaded));
  if (const QString problem = LoadStockFeeds(defFileName); !problem.isEmpty())
    ReportError(problem + ". Every label type prints on sheets until its feed is set again.");
}

void CheckLabelTypeItems(const TCollection& types, TStream& s) {
  for (int i = 0; i < types.Count() && s.Status == stOk; ++i)
    if (const TStreamable* item = types.At(i); item && !dynamic_cast<const TLabelType*>(item))
      s.Misplaced(*item, "a label type");
}

bool SaveLabelTypes(const QString& defFileName) {
  TBufStream s(defFileName, stCreate, BufferSize);
  s.Put(&LabelTypes());
  // Closed before the status is read, so that an error in writing out the last buffer counts too.
  s.Close();
  const bool ok = s.Status == stOk;
  if (!ok) ReportError(QT_TRANSLATE_NOOP("Message", "Unable to save label definition file"));
  if (ok && !SaveStockFeeds(defFileName))
    ReportError(QT_TRANSLATE_NOOP("Message", "Unable to save the roll settings beside the label definition file"));
  // A failure to save the feeds is reported but leaves the result true, as it speaks for the
  // definition file alone.
  return ok;
}

TLabelType* AddLabelType(std::unique_ptr<TLabelType> type, QWidget* owner) {
  // Taken before the move, which leaves type empty.
  TLabelType* added = type.get();
  if (LabelTypes().Insert(std::move(type))) return added;
  MessageBox(
      owner,
      QCoreApplication::translate(
          "Message", "The label definition file is full: it holds %1 label types. Delete one before adding another.")
          .arg(MaxCollectionSize),
      "Error", MB_ICONHAND | MB_OK);
  return nullptr;
}

// A type with a layout problem is passed over, so a later one of the same name can be found.
TLabelType* FindLabelType(const QString& name) {
  if (name.isNull()) return nullptr;
  for (int i = 0; i < LabelTypes().Count(); ++i) {
    TLabelType* t = LabelTypeAt(i);
    if (t && !t->Name.isNull() && t->Name == name) return t;
  }
  return nullptr;
}

void ReplaceLabelType(int index, std::unique_ptr<TLabelType> type) {
  // AtPut hands back the old type. Listeners are not called, so a window holding that type goes on
  // with its old values.
  Retired().push_back(LabelTypes().AtPut(index, std::move(type)));
}

void DeleteLabelType(int index) {
  // Taken out first, so that the lookups below cannot return it, yet owned here until the function
  // ends, so that its name and the listeners' pointer remain valid.
  std::unique_ptr<TStreamable> doomed = LabelTypes().AtRemove(index);
  auto* type = dynamic_cast<TLabelType*>(doomed.get());
  TLabelType* replacement = FirstLabelType();
  // A later stock of the same name starts as a sheet, not as the deleted one's roll.
  if (type && !FindLabelType(type->Name)) SetStockFeed(type->Name, TStockFeed());
  if (CurrentLabelType == type) CurrentLabelType = replacement;
  // A listener must not remove itself during this call: erasing its map entry would invalidate the
  // loop's iterator.
  for (auto& [id, listener] : Listeners()) listener(type, replacement);
}

// Ids count up from 1 and are not reused, so removing an old id a second time does nothing.
int OnLabelTypeDeleted(TLabelTypeDeleted listener) {
  static int nextId = 1;
  Listeners()[nextId] = std::move(listener);
  return nextId++;
}

void RemoveLabelTypeListener(int id) { Listeners().erase(id); }
