/*
 * Keeps whole label states as byte arrays: the present one in Now, older ones in Back, undone ones
 * in Forward, with the nearest at each list's end.
 */
#include "document/UndoHistory.h"

#include <utility>

void TUndoHistory::Reset(const QByteArray& state) {
  Now = state;
  Back.clear();
  Forward.clear();
}

bool TUndoHistory::Record(const QByteArray& state) {
  // An unchanged state adds no step and leaves Redo available.
  if (state == Now) return false;
  Back.push_back(std::exchange(Now, state));
  Forward.clear();
  Trim();
  return true;
}

QByteArray TUndoHistory::Undo() {
  if (Back.empty()) return QByteArray();
  Forward.push_back(std::exchange(Now, Back.back()));
  Back.pop_back();
  return Now;
}

QByteArray TUndoHistory::Redo() {
  if (Forward.empty()) return QByteArray();
  Back.push_back(std::exchange(Now, Forward.back()));
  Forward.pop_back();
  return Now;
}

qsizetype TUndoHistory::Bytes() const {
  qsizetype total = Now.size();
  for (const QByteArray& state : Back) total += state.size();
  for (const QByteArray& state : Forward) total += state.size();
  return total;
}

// Drops the oldest states first, but keeps one step even above ByteLimit.
void TUndoHistory::Trim() {
  while (Back.size() > 1 && (int(Back.size()) > StepLimit || Bytes() > ByteLimit)) Back.pop_front();
}
