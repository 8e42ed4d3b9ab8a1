/*
 * Keeps the roll settings of label types in one program-wide table and stores them as JSON beside
 * the definition file. LoadStockFeeds replaces the table from disk, SetStockFeed changes it in
 * memory and SaveStockFeeds writes it back, so a change lasts only once it is saved. The table
 * holds roll feeds alone: a name it lacks reads as the sheet default. Loading also notes whether
 * the file was damaged, and the next save acts on that before it overwrites the file.
 */
#include "stock/StockFeed.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Keys of the file, one object per label type under "types".
constexpr auto TypesKey = "types";
constexpr auto PageKey = "onePerPage";
constexpr auto DirectionKey = "direction";
constexpr auto TapeKey = "tape";
constexpr qint64 LargestFile = 16 << 20;  // far beyond any real set of stocks

TStockFeeds& Table() {
  static TStockFeeds feeds;
  return feeds;
}

// The file last loaded could not be read: it is kept aside before it is written again.
bool& LoadedDamaged() {
  static bool damaged = false;
  return damaged;
}

QString TapeName(TTapeLength tape) {
  switch (tape) {
    case TTapeLength::Fixed: return "fixed";
    case TTapeLength::Auto: return "auto";
    default: return "none";
  }
}

TStockFeed FeedOf(const QJsonObject& o) {
  TStockFeed feed;
  // A missing key or a value of the wrong type gives false or an empty string, so each field then
  // keeps its default.
  feed.OnePerPage = o.value(PageKey).toBool();
  if (o.value(DirectionKey).toString() == "landscape") feed.Direction = TFeedDirection::Landscape;
  const QString tape = o.value(TapeKey).toString();
  if (tape == "fixed") feed.Tape = TTapeLength::Fixed;
  if (tape == "auto") feed.Tape = TTapeLength::Auto;
  return feed;
}

QJsonObject ObjectOf(const TStockFeed& feed) {
  return {{PageKey, feed.OnePerPage},
          {DirectionKey, feed.Direction == TFeedDirection::Landscape ? "landscape" : "portrait"},
          {TapeKey, TapeName(feed.Tape)}};
}

}  // namespace

QString TStockFeed::Description() const {
  if (!IsRoll()) return QString();
  QString text =
      Tape == TTapeLength::Auto ? QCoreApplication::translate("Message", "continuous tape cut to the content's length")
      : Tape == TTapeLength::Fixed ? QCoreApplication::translate("Message", "continuous tape cut to the label's length")
                                   : QCoreApplication::translate("Message", "one label per page");
  if (Direction == TFeedDirection::Landscape) text += QCoreApplication::translate("Message", ", fed sideways");
  return text;
}

QString StockFeedFileName(const QString& defFileName) {
  // completeBaseName cuts just the last suffix: A.B.LDF gives A.B.FEED.
  const QFileInfo info(defFileName);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".FEED"));
}

TStockFeeds ReadStockFeeds(const QString& fileName, QString* problem) {
  TStockFeeds feeds;
  QFile file(fileName);
  if (!file.exists()) return feeds;
  auto fail = [&](const QString& why) {
    if (problem)
      *problem = QCoreApplication::translate("Message", "The roll settings %1 cannot be read: %2").arg(fileName, why);
    return TStockFeeds();
  };
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  if (file.size() > LargestFile) return fail(QCoreApplication::translate("Message", "the file is too large"));
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (!doc.isObject()) return fail(error.errorString());
  const QJsonObject types = doc.object().value(TypesKey).toObject();
  for (auto it = types.begin(); it != types.end(); ++it) {
    const TStockFeed feed = FeedOf(it.value().toObject());
    // Entries that amount to sheets are dropped, which keeps the rule that an absent name means
    // sheets.
    if (feed.IsRoll()) feeds[it.key()] = feed;
  }
  return feeds;
}

bool WriteStockFeeds(const QString& fileName, const TStockFeeds& feeds) {
  QJsonObject types;
  for (const auto& [name, feed] : feeds) types.insert(name, ObjectOf(feed));
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The result of write needs no test here: QSaveFile remembers a write error, and commit then
  // returns false and leaves the old file in place.
  file.write(QJsonDocument(QJsonObject{{TypesKey, types}}).toJson());
  return file.commit();
}

const TStockFeeds& StockFeeds() { return Table(); }

QString LoadStockFeeds(const QString& defFileName) {
  QString problem;
  // The table is replaced even when reading fails; it is then empty, so no settings of a
  // previously loaded file linger.
  Table() = ReadStockFeeds(StockFeedFileName(defFileName), &problem);
  LoadedDamaged() = !problem.isEmpty();
  return problem;
}

bool SaveStockFeeds(const QString& defFileName) {
  const QString name = StockFeedFileName(defFileName);
  if (LoadedDamaged()) {
    // QFile::copy does not overwrite, so an earlier kept copy has to go first.
    QFile::remove(name + ".damaged");
    QFile::copy(name, name + ".damaged");
    // Cleared so that a later save does not replace the kept copy with the file written below.
    LoadedDamaged() = false;
  }
  // A user who never had a roll stock gets no extra file.
  if (Table().empty() && !QFileInfo::exists(name)) return true;
  // Once the file exists even an empty table is written; otherwise the last roll removed would
  // come back at the next load.
  return WriteStockFeeds(name, Table());
}

TStockFeed StockFeedOf(const QString& typeName) {
  const auto it = Table().find(typeName);
  return it == Table().end() ? TStockFeed() : it->second;
}

void SetStockFeed(const QString& typeName, const TStockFeed& feed) {
  if (feed.IsRoll())
    Table()[typeName] = feed;
  else
    Table().erase(typeName);
}
