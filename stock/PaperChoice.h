#pragma once
// The "Paper:" box of the label type dialogs: the standard sizes, the printer's paper, the
// smallest that holds the labels (nothing stored), or a size typed in ("100 x 150 mm", "4 x 6 in").

#include "stock/StockPaper.h"

#include <QString>
#include <optional>

class TComboBox;

// What the first entry says: no paper is stored, the smallest that holds the labels is taken.
extern const char* const SmallestPaperChoice;

void FillPaperChoices(TComboBox& combo);
QString PaperChoiceText(const std::optional<TStockPaper>& paper);
// False when the text names no paper.
bool PaperFromChoice(const QString& text, std::optional<TStockPaper>& paper);
