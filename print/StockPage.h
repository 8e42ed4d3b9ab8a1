#pragma once
// A stock's paper on a printer: the page size and orientation a print job asks for.
//
//   ApplyStockPaper(printer, PaperOf(labelType));  // before the print setup shows the printer

#include "stock/StockPaper.h"

#include <QPageLayout>
#include <optional>

class QPrinter;

// The page layout of a paper, portrait unless it is wider than high; none for the printer's own.
std::optional<QPageLayout> StockPageLayout(const TStockPaper& paper);
// Sets the printer's page to the paper (the printer's paper: the printer is left as it is).
void ApplyStockPaper(QPrinter& printer, const TStockPaper& paper);
