/*
 * Keeps one tally for the whole program: a count of labels and a flag telling whether the current
 * label is already in it. BeginLabelErrors has to come before a run and NextLabelPosition before
 * each label, or an old count carries over and two labels count as one.
 */
#include "objects/LabelErrors.h"

#include <QCoreApplication>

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
  // Labels with 2, 0 and 1 errors give a count of 2.
  if (tally.CurrentCounted) return;
  tally.CurrentCounted = true;
  ++tally.Count;
}

int LabelErrorCount() { return Tally().Count; }

QString LabelErrorsMessage(int count) {
  if (count <= 0) return QString();
  if (count == 1)
    return QCoreApplication::translate("Message",
                                       "1 label was printed with an error box in place of a barcode, because the "
                                       "barcode's data for it cannot be encoded.");
  return QCoreApplication::translate("Message",
                                     "%1 labels were printed with an error box in place of a barcode, because the "
                                     "barcode's data for them cannot be encoded.")
      .arg(count);
}
