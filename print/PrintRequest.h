#pragma once
// What a print job is asked to do, as numbers: how it counts (labels, pages, or until the data
// file runs out), how many, the positions left empty on the first sheet, the copies of each label
// and of each page, and whether the label edges get guide marks. The print engine, the preview
// and the command line work with this; the options dialog's 32-byte record (print/PrintOptions.h)
// is converted once, when the dialog ends with OK.

struct TPrintOptions;

struct TPrintRequest {
  enum class TCounting { Labels, Pages, UntilDataEnds };

  TCounting Counting = TCounting::Pages;
  int Count = 1;  // labels or pages; not read until the data ends
  int Skip = 0;
  int CopiesPerLabel = 1;
  int CopiesPerPage = 1;
  bool GuideMarks = false;

  bool CountsLabels() const { return Counting == TCounting::Labels; }
  bool CountsPages() const { return Counting == TCounting::Pages; }
  bool UntilDataEnds() const { return Counting == TCounting::UntilDataEnds; }

  // The dialog's record: a count field that holds no number counts as 0.
  static TPrintRequest FromOptions(const TPrintOptions& options);
};
