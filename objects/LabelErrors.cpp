#include "objects/LabelErrors.h"

namespace {

struct TTally {
  int Count = 0;
  bool CurrentCounted = false;
};

TTally& Tally() {
  static TTally tally;
  return tally;
}

}  // namespace

void BeginLabelErrors() { Tally() = TTally(); }

void NextLabelPosition() { Tally().CurrentCounted = false; }

void NoteLabelError() {
  TTally& tally = Tally();
  if (tally.CurrentCounted) return;
  tally.CurrentCounted = true;
  ++tally.Count;
}

int LabelErrorCount() { return Tally().Count; }

QString LabelErrorsMessage(int count) {
  if (count <= 0) return QString();
  const QString labels = count == 1 ? QString("1 label was") : QString("%1 labels were").arg(count);
  return labels + " printed with an error box in place of a barcode: the data merged into it cannot be encoded.";
}
