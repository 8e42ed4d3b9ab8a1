#pragma once
// One kind of label stock: labels across and down, label size, margins and gaps, in mm or inches.

#include "stream/Stream.h"

#include <QString>
#include <cstdint>

enum class TMeasurement { LabelWidth, LabelHeight, TopMargin, LeftMargin, HorizontalGap, VerticalGap };

class TLabelType : public TStreamable {
public:
  static constexpr uint16_t StreamId = 1001;
  // The longest name and notes the dialogs take (their edits' buffers less the terminating zero).
  static constexpr int NameLimit = 79;
  static constexpr int NotesLimit = 511;

  TLabelType(const QString& name, int16_t labelsAcross, int16_t labelsDown, double labelWidth, double labelHeight,
             double topMargin, double leftMargin, double horizontalGap, double verticalGap, const QString& notes,
             bool metric);
  explicit TLabelType(TStream& s);
  void Store(TStream& s) override;

  // The measurement as held (a Real48 value), in the type's own units.
  double Value(TMeasurement m) const;
  // The measurement in millimetres times Factor, rounded half to even; saturates at the
  // 16-bit limits instead of wrapping (see ScaledFits).
  int16_t Scaled(TMeasurement m, int16_t factor) const;
  bool ScaledFits(TMeasurement m, int16_t factor) const;
  // The measurement in millimetres, unrounded: what exact positions are computed from.
  double Millimetres(TMeasurement m) const;

  QString Name;  // null when absent
  int16_t LabelsAcross = 0;
  int16_t LabelsDown = 0;
  double LabelWidth = 0;
  double LabelHeight = 0;
  double TopMargin = 0;
  double LeftMargin = 0;
  double HorizontalGap = 0;
  double VerticalGap = 0;
  QString Notes;  // null when absent
  bool Metric = true;
};

// Registers TLabelType with the stream layer. Safe to call more than once.
void RegisterLabelTypeStream();
