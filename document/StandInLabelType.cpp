/*
 * Compares the defined label types by pixel size in one pass, tracking the smallest that holds the
 * wanted size and the largest of all as fallback.
 */
#include "document/StandInLabelType.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/MulDiv.h"
#include "stock/LabelTypes.h"

namespace {

struct TLabelSize {
  int Width = 0;
  int Height = 0;
  // Widened before multiplying, so large sizes cannot overflow int.
  long long Area() const { return (long long)Width * Height; }
};

TLabelSize PixelSize(const TLabelType& type) {
  return {MulDiv(type.Scaled(TMeasurement::LabelWidth, 10), ScreenPixelsX, 254),
          MulDiv(type.Scaled(TMeasurement::LabelHeight, 10), ScreenPixelsY, 254)};
}

}  // namespace

TLabelType* StandInLabelType(int pixelWidth, int pixelHeight) {
  TLabelType* holding = nullptr;
  TLabelType* largest = nullptr;
  TLabelSize holdingSize, largestSize;
  for (int i = 0; i < LabelTypeCount(); ++i) {
    TLabelType* type = LabelTypeAt(i);
    if (!type) continue;
    const TLabelSize size = PixelSize(*type);
    if (!largest || size.Area() > largestSize.Area()) largest = type, largestSize = size;
    const bool holds = size.Width >= pixelWidth && size.Height >= pixelHeight;
    // For 300 x 200, a 400 x 250 type beats a 500 x 300 one; on equal areas the earlier type
    // stays.
    if (holds && (!holding || size.Area() < holdingSize.Area())) holding = type, holdingSize = size;
  }
  return holding ? holding : largest;
}
