#pragma once
// The sample labels of File, New from Sample: each a label made ready to change and print, on
// the stock it was laid out for (or the nearest one defined).

#include <QString>
#include <memory>
#include <vector>

class TPasteWindow;

struct TSampleLabel {
  QString Name;       // as the list shows it
  QString StockName;  // the label type it was laid out for
  // The canvas, windowless, with its objects.
  std::unique_ptr<TPasteWindow> (*Make)();
};

const std::vector<TSampleLabel>& SampleLabels();
