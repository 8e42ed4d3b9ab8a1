// Label template files (gLabels XML): opened into the stock catalogue as the user opens one (read,
// equivalent parts resolved, paper sizes filled in, choices made and searched), and every choice
// laid out and converted to a label type, which is measured as a label window measures it.
#include "FuzzProgram.h"

#include "stock/LabelType.h"
#include "stock/StockCatalogue.h"
#include "stock/StockConversion.h"

#include <QDir>
#include <cstddef>
#include <cstdint>

namespace {

void Measure(const TLabelType& type) {
  for (const TMeasurement m : {TMeasurement::LabelWidth, TMeasurement::LabelHeight, TMeasurement::TopMargin,
                               TMeasurement::LeftMargin, TMeasurement::HorizontalGap, TMeasurement::VerticalGap})
    type.Scaled(m, 10);
}

void Convert(const TStockEntry& entry, const TStockChoice& choice) {
  entry.Title();
  entry.SheetSize();
  FuzzCheck(entry.Positions(choice.Layout).size() <= size_t(TStockEntry::MaxPositions), "positions are bounded");
  const TStockConversion c = ConvertStock(entry, choice.Layout, choice.Turned);
  FuzzCheck(bool(c.Type) == c.Problem.isEmpty(), "a conversion gives a label type or its reason");
  FuzzCheck(c.Problem.isEmpty() == choice.Problem.isEmpty(), "a choice's problem is its conversion's");
  if (c.Type) Measure(*c.Type);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString folder = FuzzFile("templates");
  QDir().mkpath(folder);
  const QString input = WriteFuzzFile("input.xml", data, size);
  TStockCatalogue catalogue({folder});
  QString problem;
  if (!catalogue.AddFile(input, problem)) {
    FuzzCheck(!problem.isEmpty(), "a refused template file says why");
    return 0;
  }
  for (const TStockChoice& choice : catalogue.Choices()) Convert(catalogue.EntryOf(choice), choice);
  catalogue.Find("a 1", "A4", "label");
  catalogue.PaperIds();
  catalogue.CategoryIds();
  return 0;
}
