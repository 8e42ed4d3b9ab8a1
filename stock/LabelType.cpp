/*
 * Holds one label definition, reads and writes it as a stream record and converts its
 * measurements. Value picks a field in the type's own units and Millimetres converts it; Scaled
 * and ScaledFits both round that through ScaledExact, so they judge the same number against the
 * 16-bit range.
 */
#include "stock/LabelType.h"
#include <QCoreApplication>

#include "stream/Real48.h"
#include "stream/StreamRegistry.h"

#include <cmath>
#include <limits>

namespace {

// Makes empty text null, so that a type built from values has one form for an absent name, the one
// FindLabelType tests for.
QString AbsentIfEmpty(const QString& s) { return s.isEmpty() ? QString() : s; }

// Under the default rounding mode 0.25 times 10 gives 2, not 3. The result stays a double so that
// its range can be checked before narrowing.
double ScaledExact(double millimetres, int16_t factor) { return std::nearbyint(millimetres * factor); }

}  // namespace

TLabelType::TLabelType(const QString& name, int16_t labelsAcross, int16_t labelsDown, double labelWidth,
                       double labelHeight, double topMargin, double leftMargin, double horizontalGap,
                       double verticalGap, const QString& notes, bool metric)
    : Name(AbsentIfEmpty(name)), LabelsAcross(labelsAcross), LabelsDown(labelsDown), LabelWidth(AsReal48(labelWidth)),
      LabelHeight(AsReal48(labelHeight)), TopMargin(AsReal48(topMargin)), LeftMargin(AsReal48(leftMargin)),
      HorizontalGap(AsReal48(horizontalGap)), VerticalGap(AsReal48(verticalGap)), Notes(AbsentIfEmpty(notes)),
      Metric(metric) {}

QString TLabelType::LayoutProblem() const {
  const auto fits = [](int n) { return n >= 1 && n <= MaxLabels; };
  if (fits(LabelsAcross) && fits(LabelsDown)) return QString();
  return QCoreApplication::translate("Message",
                                     "it places %1 x %2 labels on a sheet, where 1 to %3 across and down are possible")
      .arg(LabelsAcross)
      .arg(LabelsDown)
      .arg(MaxLabels);
}

// The order of the reads is the record's format. Store writes the same eleven values in the same
// order and without their names, so a change here needs the same change there.
TLabelType::TLabelType(TStream& s) {
  TStreamLevel level(s, "TLabelType");
  Name = s.StrRead("Name");
  LabelsAcross = s.ReadInt("LabelsAcross");
  LabelsDown = s.ReadInt("LabelsDown");
  LabelWidth = s.ReadReal("LabelWidth");
  LabelHeight = s.ReadReal("LabelHeight");
  TopMargin = s.ReadReal("TopMargin");
  LeftMargin = s.ReadReal("LeftMargin");
  HorizontalGap = s.ReadReal("HorizontalGap");
  VerticalGap = s.ReadReal("VerticalGap");
  Notes = s.StrRead("Notes");
  Metric = s.ReadBool("Metric");
}

void TLabelType::Store(TStream& s) {
  s.StrWrite(Name);
  s.WriteInt(LabelsAcross);
  s.WriteInt(LabelsDown);
  s.WriteReal(LabelWidth);
  s.WriteReal(LabelHeight);
  s.WriteReal(TopMargin);
  s.WriteReal(LeftMargin);
  s.WriteReal(HorizontalGap);
  s.WriteReal(VerticalGap);
  s.StrWrite(Notes);
  s.WriteBool(Metric);
}

double TLabelType::Value(TMeasurement m) const {
  switch (m) {
    case TMeasurement::LabelWidth: return LabelWidth;
    case TMeasurement::LabelHeight: return LabelHeight;
    case TMeasurement::TopMargin: return TopMargin;
    case TMeasurement::LeftMargin: return LeftMargin;
    case TMeasurement::HorizontalGap: return HorizontalGap;
    case TMeasurement::VerticalGap: return VerticalGap;
  }
  return 0;
}

// An inch type of width 8.5 gives 215.9.
double TLabelType::Millimetres(TMeasurement m) const { return Metric ? Value(m) : Value(m) * 25.4; }

bool TLabelType::ScaledFits(TMeasurement m, int16_t factor) const {
  // 215.9 mm times 100 is 21590 and fits; times 200 it is 43180, which does not, and Scaled
  // returns 32767. NaN fails both comparisons and so does not fit.
  const double v = ScaledExact(Millimetres(m), factor);
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

int16_t TLabelType::Scaled(TMeasurement m, int16_t factor) const {
  const double v = ScaledExact(Millimetres(m), factor);
  // NaN would slip past both limit checks below, and converting it to an integer is undefined.
  if (std::isnan(v)) return 0;
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return int16_t(v);
}

void RegisterLabelTypeStream() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterType<TLabelType>(TLabelType::StreamId, "TLabelType");
}
