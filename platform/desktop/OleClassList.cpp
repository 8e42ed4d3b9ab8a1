/*
 * Builds the entries once, in the constructor, which makes the kinds unique by MIME type, gives
 * each its text and sorts by that text. Find and the index accessors then only read them.
 */
#include "platform/desktop/OleClassList.h"

#include <algorithm>
#include <map>

namespace {

// Texts that differ only in case are put in order by an exact comparison, so their places do not
// depend on the input.
bool Before(const QString& a, const QString& b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

}  // namespace

TOleClassList::TOleClassList(std::vector<TDocumentKind> kinds) {
  // The same kind given twice is listed once.
  std::sort(kinds.begin(), kinds.end(),
            [](const TDocumentKind& a, const TDocumentKind& b) { return a.MimeType < b.MimeType; });
  // unique drops only neighbours, which is why the kinds are sorted by MIME type first.
  kinds.erase(std::unique(kinds.begin(), kinds.end(),
                          [](const TDocumentKind& a, const TDocumentKind& b) { return a.MimeType == b.MimeType; }),
              kinds.end());
  // Counted after the duplicates are gone; otherwise one kind given twice would seem to share its
  // description and get brackets.
  std::map<QString, int> uses;
  for (const TDocumentKind& kind : kinds) ++uses[kind.Description];
  for (TDocumentKind& kind : kinds) {
    QString text = kind.Description.isEmpty() ? kind.MimeType : kind.Description;
    if (uses[kind.Description] > 1) text += QString(" (%1)").arg(kind.MimeType);
    Entries.push_back({text, std::move(kind)});
  }
  std::sort(Entries.begin(), Entries.end(), [](const TEntry& a, const TEntry& b) { return Before(a.Text, b.Text); });
}

// The pointer leads into Entries and is good only as long as the list is.
const TDocumentKind* TOleClassList::Find(const QString& text) const {
  for (const TEntry& entry : Entries)
    if (entry.Text == text) return &entry.Kind;
  return nullptr;
}
