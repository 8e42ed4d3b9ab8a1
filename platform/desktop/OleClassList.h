#pragma once
// The entries of the "Insert OLE Object" list: one per kind of document, by its description,
// sorted without regard to case. Every entry names its own kind: a description that is the start
// of another stays apart from it, and kinds that share a description are told apart by their
// MIME types in brackets.

#include "platform/desktop/DocumentKind.h"

#include <QString>
#include <vector>

class TOleClassList {
public:
  explicit TOleClassList(std::vector<TDocumentKind> kinds);

  int Count() const { return int(Entries.size()); }
  const QString& Text(int index) const { return Entries[size_t(index)].Text; }
  const TDocumentKind& Kind(int index) const { return Entries[size_t(index)].Kind; }
  // The kind whose entry reads exactly text; null when none does.
  const TDocumentKind* Find(const QString& text) const;

private:
  struct TEntry {
    QString Text;
    TDocumentKind Kind;
  };
  std::vector<TEntry> Entries;
};
