#pragma once
// How a label type comes off its printer: sheets (the default), one label per page from a roll of
// die-cut labels, or continuous tape cut after each label, whose length is fixed or follows the
// content. The settings of each label type live in a small file beside the definition file, so
// that the definition file's records stay as other programs read them.
//
//   const TStockFeed feed = StockFeedOf(type.Name);
//   if (feed.IsRoll()) ... one page per label

#include <QString>
#include <map>

enum class TFeedDirection {
  Portrait,   // the label's top comes off the printer first
  Landscape,  // the printer feeds the label sideways: the page is turned
};

enum class TTapeLength {
  None,   // die-cut labels or sheets
  Fixed,  // continuous tape cut at the label's length
  Auto,   // continuous tape cut a margin after what the label prints
};

struct TStockFeed {
  bool OnePerPage = false;
  TFeedDirection Direction = TFeedDirection::Portrait;
  TTapeLength Tape = TTapeLength::None;

  // Each label (a row of labels where the roll carries several across) is a page of its own.
  bool IsRoll() const { return OnePerPage || Tape != TTapeLength::None; }
  bool operator==(const TStockFeed&) const = default;
  // "one label per page, fed sideways", for notes and messages; empty for sheets.
  QString Description() const;
};

// The feeds of the program's label types, by label type name; sheets are not listed.
using TStockFeeds = std::map<QString, TStockFeed>;

// The file beside the definition file that holds them: TAGWRITE.LDF gives TAGWRITE.FEED.
QString StockFeedFileName(const QString& defFileName);
// Reads the file; a missing file holds no feeds, a damaged one is reported in problem.
TStockFeeds ReadStockFeeds(const QString& fileName, QString* problem = nullptr);
// Writes through a temporary file; false (the old file kept) when that fails.
bool WriteStockFeeds(const QString& fileName, const TStockFeeds& feeds);

// The program-wide table, loaded and saved beside the definition file.
// Loading a damaged file gives the reason (every stock then prints on sheets); the next save
// keeps the damaged file as NAME.damaged before it writes.
const TStockFeeds& StockFeeds();
QString LoadStockFeeds(const QString& defFileName);
bool SaveStockFeeds(const QString& defFileName);
TStockFeed StockFeedOf(const QString& typeName);
// Sets or (for a sheet feed) removes a type's entry; saved with the next SaveStockFeeds.
void SetStockFeed(const QString& typeName, const TStockFeed& feed);
