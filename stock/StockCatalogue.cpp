/*
 * Reads the template files of the folders and those the user opened into one sorted list of
 * sheets, and derives from it the flat list of choices that Find searches. Load rebuilds
 * everything from nothing; Refresh calls it only when the folders' signature differs from the last
 * one, AddFile after each file it accepts. Choices refer to sheets by position and Find returns
 * positions in the choices, so indices, pointers and references taken from the lists are good only
 * until the next Load.
 */
#include "stock/StockCatalogue.h"

#include "stock/StockConversion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <memory>

namespace {

const QStringList TemplatePatterns = {"*.xml", "*.template"};

// For a database without its paper sizes file.
const TPaperSize KnownPapers[] = {{"A4", "A4", 595.2756, 841.8898}, {"US-Letter", "US Letter", 612, 792}};

QFileInfoList FolderFiles(const QString& folder) {
  return QDir(folder).entryInfoList(TemplatePatterns, QDir::Files | QDir::Readable, QDir::Name);
}

// Parts sort as people count: 5160 before 15160, L7160 before L7163.
QString SortKey(const TStockEntry& e) {
  // The separator sorts below printable characters, so a maker's parts all come before those of a
  // maker whose longer name begins the same.
  QString key = e.Brand.toLower() + QChar(1);
  const QString part = e.Part.toLower();
  for (qsizetype i = 0; i < part.size();) {
    qsizetype j = i;
    while (j < part.size() && part[j].isDigit()) ++j;
    if (j == i) {
      key += part[i++];
      continue;
    }
    // Padding makes plain text comparison follow the numbers: 5160 becomes 000000005160 and 15160
    // becomes 000000015160. Runs longer than twelve digits stay as they are.
    key += part.mid(i, j - i).rightJustified(12, '0');
    i = j;
  }
  return key;
}

QString EntryKey(const QString& brand, const QString& part) { return brand + QChar(1) + part; }

// Resolving marks the entries of the chain being followed; meeting one again means a loop.
enum : char { Untouched, Resolving, Resolved };
constexpr int MaxChain = 16;

// An equivalent may name another equivalent; a chain that loops or goes on and on is refused.
void Resolve(std::vector<TStockEntry>& items, int i, const QHash<QString, int>& byPart, std::vector<char>& state,
             int depth) {
  TStockEntry& e = items[i];
  if (state[i] == Resolved || e.Equiv.isEmpty()) {
    state[i] = Resolved;
    return;
  }
  if (state[i] == Resolving || depth > MaxChain) {
    e.Problem = QCoreApplication::translate("Message", "It is the same as %1 %2, which leads round in a circle.")
                    .arg(e.Brand, e.Equiv);
    state[i] = Resolved;
    return;
  }
  state[i] = Resolving;
  const auto found = byPart.constFind(EntryKey(e.Brand, e.Equiv));
  // An entry that names itself is treated like one whose equivalent is not there.
  if (found == byPart.constEnd() || *found == i) {
    e.Problem = QCoreApplication::translate("Message", "It is the same as %1 %2, which the catalogue does not have.")
                    .arg(e.Brand, e.Equiv);
  } else {
    Resolve(items, *found, byPart, state, depth + 1);
    // In a loop from A to B and back to A, the inner call has already given A its problem and
    // marked it Resolved; this check keeps A from then taking a sheet from B.
    if (state[i] != Resolved) e.TakeSheet(items[*found]);
  }
  state[i] = Resolved;
}

void SortByMakerAndPart(std::vector<TStockEntry>& items) {
  std::vector<std::pair<QString, size_t>> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(SortKey(items[i]), i);
  // Stable, so that sheets with equal keys stay in the order they were read; ResolveEquivalents
  // relies on this when a part occurs twice.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TStockEntry> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, i] : keys) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

}  // namespace

TStockCatalogue::TStockCatalogue(QStringList folders) : Folders(std::move(folders)) {}

// Path, size and time of change of each file in the folders. Opened files are left out, so a
// change to one of them alone does not cause a new reading.
QStringList TStockCatalogue::Signature() const {
  QStringList signature;
  for (const QString& folder : Folders)
    for (const QFileInfo& f : FolderFiles(folder))
      signature << QString("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
  return signature;
}

void TStockCatalogue::Refresh() {
  // Taken before Load, so that a file changed during the reading differs from the signature at the
  // next call and is read again.
  const QStringList signature = Signature();
  // Loaded is needed for folders without files: their signature is empty, just like the initial
  // LastSignature.
  if (Loaded && signature == LastSignature) return;
  Load();
  LastSignature = signature;
}

void TStockCatalogue::Load() {
  Items.clear();
  Papers.clear();
  Categories.clear();
  ProblemList.clear();
  Files = 0;
  for (const QString& folder : Folders)
    for (const QFileInfo& f : FolderFiles(folder)) ReadFile(f.filePath());
  for (const QString& path : Opened) ReadFile(path);
  // The order matters. Sorting comes first because the later steps work with positions in Items.
  // Problems and papers must be settled before MakeChoices, as ConvertStock passes on an entry's
  // problem, tells rolls by their paper and puts its name in the notes.
  SortByMakerAndPart(Items);
  ResolveEquivalents();
  FillPapers();
  MakeChoices();
  Loaded = true;
}

void TStockCatalogue::ReadFile(const QString& path) {
  TStockFile file = TStockReader::Read(path);
  if (!file.Problem.isEmpty()) {
    ProblemList
        << QCoreApplication::translate("Message", "Skipped %1: %2").arg(QDir::toNativeSeparators(path), file.Problem);
    return;
  }
  // A file with only paper sizes or categories is not counted, but what it defines is still used
  // below.
  if (!file.Entries.empty()) ++Files;
  std::move(file.Entries.begin(), file.Entries.end(), std::back_inserter(Items));
  Papers.insert(Papers.end(), file.PaperSizes.begin(), file.PaperSizes.end());
  Categories.insert(Categories.end(), file.Categories.begin(), file.Categories.end());
}

// The file is first read only to check it, so a refusal leaves the catalogue as it was. Load then
// reads it again along with everything else.
bool TStockCatalogue::AddFile(const QString& path, QString& problem) {
  const TStockFile file = TStockReader::Read(path);
  problem = file.Problem;
  if (problem.isEmpty() && file.Entries.empty()) problem = "It holds no label templates.";
  if (!problem.isEmpty()) return false;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const bool inFolder = std::any_of(Folders.begin(), Folders.end(), [&](const QString& folder) {
    return QFileInfo(folder).absoluteFilePath() == QFileInfo(absolute).absolutePath();
  });
  // A file directly in one of the folders, or opened before, is not remembered again, so that its
  // sheets are not listed twice.
  if (!inFolder && !Opened.contains(absolute)) Opened << absolute;
  Load();
  LastSignature = Signature();
  return true;
}

void TStockCatalogue::ResolveEquivalents() {
  QHash<QString, int> byPart;
  // Runs backwards because insert replaces an earlier value: of two entries with the same maker
  // and part, the first in the list is the one that equivalents find.
  for (int i = int(Items.size()) - 1; i >= 0; --i) byPart.insert(EntryKey(Items[i].Brand, Items[i].Part), i);
  std::vector<char> state(Items.size(), Untouched);
  for (int i = 0; i < int(Items.size()); ++i) Resolve(Items, i, byPart, state, 0);
}

void TStockCatalogue::FillPapers() {
  for (TStockEntry& e : Items) {
    const TPaperSize* paper = nullptr;
    // The first definition read wins, and the built-in sizes count only when the files define
    // none. An unknown id serves as its own name.
    for (const TPaperSize& p : Papers)
      if (p.Id == e.PaperId && !paper) paper = &p;
    for (const TPaperSize& p : KnownPapers)
      if (p.Id == e.PaperId && !paper) paper = &p;
    e.PaperName = paper ? paper->Name : e.PaperId;
    if (paper && (e.PaperWidth <= 0 || e.PaperHeight <= 0)) {
      e.PaperWidth = paper->Width;
      e.PaperHeight = paper->Height;
    }
  }
}

void TStockCatalogue::MakeChoices() {
  ChoiceList.clear();
  for (int i = 0; i < int(Items.size()); ++i) {
    const TStockEntry& e = Items[i];
    const QString key = QString("%1 %2 %3").arg(e.Brand, e.Part, e.Description).toLower();
    // A sheet without layouts still gets one choice, which carries the reason it cannot be used. A
    // roll with two layouts gets four: each one straight and turned.
    for (int layout = 0; layout < StockChoiceCount(e); ++layout)
      for (const bool turned : {false, true}) {
        if (turned && !IsRollStock(e)) continue;
        // Only the name and the problem are kept; the label type is made again when the choice is
        // shown or taken.
        const TStockConversion c = ConvertStock(e, layout, turned);
        ChoiceList.push_back(TStockChoice{i, layout, turned, c.Name, c.Problem, key});
      }
  }
}

std::vector<int> TStockCatalogue::Find(const QString& query, const QString& paperId, const QString& category) const {
  const QStringList words = query.toLower().split(' ', Qt::SkipEmptyParts);
  std::vector<int> found;
  for (int i = 0; i < int(ChoiceList.size()); ++i) {
    const TStockChoice& c = ChoiceList[i];
    const TStockEntry& e = Items[c.Entry];
    if (!paperId.isEmpty() && e.PaperId != paperId) continue;
    if (!category.isEmpty() && !e.Categories.contains(category)) continue;
    // Words match anywhere in the key and in any order, so "716 avery" finds Avery L7163. An empty
    // query has no words and lets every choice through.
    if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return c.Key.contains(w); }))
      found.push_back(i);
  }
  return found;
}

QStringList TStockCatalogue::PaperIds() const {
  std::map<QString, int> uses;
  for (const TStockEntry& e : Items)
    if (!e.PaperId.isEmpty()) ++uses[e.PaperId];
  QStringList ids;
  for (const auto& [id, count] : uses) ids << id;
  // The map hands over the ids in alphabetical order, and the stable sort keeps that order among
  // papers used equally often.
  std::stable_sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) { return uses[a] > uses[b]; });
  return ids;
}

// Defined categories come first, in the order read, then those that only the sheets mention.
QStringList TStockCatalogue::CategoryIds() const {
  QStringList ids;
  for (const TStockCategory& c : Categories)
    if (!ids.contains(c.Id)) ids << c.Id;
  for (const TStockEntry& e : Items)
    for (const QString& id : e.Categories)
      if (!ids.contains(id)) ids << id;
  return ids;
}

QString TStockCatalogue::PaperName(const QString& id) const {
  for (const TStockEntry& e : Items)
    if (e.PaperId == id) return e.PaperName;
  return id;
}

QString TStockCatalogue::CategoryName(const QString& id) const {
  for (const TStockCategory& c : Categories)
    if (c.Id == id && !c.Name.isEmpty()) return c.Name;
  return id;
}

QStringList DefaultStockFolders() {
  QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "libglabels-3.0/templates",
                                                  QStandardPaths::LocateDirectory);
  if (folders.isEmpty()) folders << "/usr/share/libglabels-3.0/templates";
  folders << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/libglabels/templates";
  folders << QDir::homePath() + "/.glabels";
  return folders;
}

namespace {

std::unique_ptr<TStockCatalogue>& Instance() {
  static std::unique_ptr<TStockCatalogue> catalogue;
  return catalogue;
}

}  // namespace

TStockCatalogue& StockCatalogue() {
  std::unique_ptr<TStockCatalogue>& catalogue = Instance();
  if (!catalogue) catalogue = std::make_unique<TStockCatalogue>(DefaultStockFolders());
  catalogue->Refresh();
  return *catalogue;
}

// Destroys the previous catalogue, so references got from StockCatalogue() before this must not be
// used any more.
void SetStockFolders(const QStringList& folders) { Instance() = std::make_unique<TStockCatalogue>(folders); }
