#pragma once
// A print job's pages as pictures (File, Export, and `--print --output FILE.png|FILE.svg`):
// labels one by one (each label its own picture, whatever the stock) unless whole sheets are
// asked for; a roll stock's page is its label either way.

#include "print/ImageTarget.h"
#include "stock/LabelType.h"
#include "stock/StockFeed.h"

#include <QString>
#include <memory>

class TImageExport {
public:
  TImageExport(const QString& fileName, TImageFormat format, int dpi, bool perSheet, const TLabelType& type);

  // What the job prints: the stock, or one label of it with nothing around.
  const TLabelType& LabelType() const { return Single ? *Single : Type; }
  // The feed the job takes in place of the stock's own; none: the stock's.
  const TStockFeed* Feed() const { return Single ? &OneLabel : nullptr; }
  TImageTarget& Target() { return Pictures; }
  // "3 pictures labels-0001.png to labels-0003.png"
  QString Summary() const;

private:
  const TLabelType& Type;
  std::unique_ptr<TLabelType> Single;
  TStockFeed OneLabel{true, TFeedDirection::Portrait, TTapeLength::None};
  TImageTarget Pictures;
};
