// Builds the shipped definition file from the readable table of label stocks.
#include "stock/LabelTypes.h"
#include "stock/StockFeed.h"
#include "stream/BufStream.h"
#include "stream/StreamRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// Reads the feed column into feed. An empty cell succeeds and leaves the defaults; an unknown word
// fails, and so does auto after roll. Words after the first may come in any order: "tape sideways"
// gives OnePerPage, Landscape and, by the last step, Fixed.
bool ParseFeed(const QString& text, TStockFeed& feed) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return true;
  feed.OnePerPage = words[0] == "roll" || words[0] == "tape";
  if (!feed.OnePerPage) return false;
  for (const QString& word : words.mid(1)) {
    if (word == "sideways")
      feed.Direction = TFeedDirection::Landscape;
    else if (word == "auto" && words[0] == "tape")
      feed.Tape = TTapeLength::Auto;
    else
      return false;
  }
  // Waits until all the words are read, since auto may come after sideways.
  if (words[0] == "tape" && feed.Tape == TTapeLength::None) feed.Tape = TTapeLength::Fixed;
  return true;
}

// Turns one row into a label type the caller owns, or returns null with the reason in why. A roll
// or tape feed enters feeds before the units and numbers are checked; main stops at the first bad
// row, so such an entry is never written.
std::unique_ptr<TLabelType> ParseRow(const QString& line, TStockFeeds& feeds, QString* why) {
  const QStringList cells = line.split('|');
  if (cells.size() != 11 && cells.size() != 12) {
    *why = "expected 11 or 12 columns";
    return nullptr;
  }
  TStockFeed feed;
  if (cells.size() == 12 && !ParseFeed(cells[11].trimmed(), feed)) {
    *why = "the feed must be roll or tape, tape auto, each with sideways or not";
    return nullptr;
  }
  if (feed.IsRoll()) feeds[cells[0].trimmed()] = feed;
  auto cell = [&](int i) { return cells[i].trimmed(); };
  const QString units = cell(9);
  if (units != "mm" && units != "in") {
    *why = "units must be mm or in";
    return nullptr;
  }
  double v[6];
  // Cells 3 to 8 hold the measurements. The message counts columns from one, so a bad cell 3 (i =
  // 0) is reported as column 4.
  for (int i = 0; i < 6; ++i) {
    bool ok = false;
    v[i] = cell(3 + i).toDouble(&ok);
    if (!ok) {
      *why = QString("column %1 is not a number").arg(4 + i);
      return nullptr;
    }
  }
  return std::make_unique<TLabelType>(cell(0), int16_t(cell(1).toInt()), int16_t(cell(2).toInt()), v[0], v[1], v[2],
                                      v[3], v[4], v[5], cell(10), units == "mm");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  RegisterCollectionType();
  RegisterType<TLabelType>(TLabelType::StreamId, "TLabelType");
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TABLE OUTPUT\n", argv[0]);
    return 2;
  }
  QFile table(QString::fromLocal8Bit(argv[1]));
  if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  auto types = std::make_unique<TCollection>(30, 10);
  TStockFeeds feeds;
  QTextStream in(&table);
  // Skipped blank and # lines count too, so an error gives the line's true number in the table.
  for (int row = 1; !in.atEnd(); ++row) {
    const QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;
    QString why;
    auto type = ParseRow(line, feeds, &why);
    if (!type) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[1], row, qPrintable(why));
      return 1;
    }
    if (!types->Insert(std::move(type))) {
      std::fprintf(stderr, "%s:%d: more than %d label types, the most a definition file holds\n", argv[1], row,
                   MaxCollectionSize);
      return 1;
    }
  }
  // Opened only after every row has been accepted, so a bad table leaves an earlier output file as
  // it was.
  TBufStream out(QString::fromLocal8Bit(argv[2]), stCreate, 512);
  out.Put(types.get());
  out.Close();
  // Checked after Close, so that a failure while writing out the last buffered bytes counts too.
  if (out.Status != stOk) {
    std::fprintf(stderr, "%s: cannot write %s (stream status %d)\n", argv[0], argv[2], out.Status);
    return 1;
  }
  const QString feedFile = StockFeedFileName(QString::fromLocal8Bit(argv[2]));
  if (!WriteStockFeeds(feedFile, feeds)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(feedFile));
    return 1;
  }
  return 0;
}
