/*
 * Turns the dialog's record into the plain numbers of a print job.
 */
#include "print/PrintRequest.h"

#include "print/PrintOptions.h"

TPrintRequest TPrintRequest::FromOptions(const TPrintOptions& options) {
  TPrintRequest request;
  // The labels flag is looked at first, so it wins if both are set; with neither set the job runs
  // until the data ends.
  request.Counting = options.LabelsMode != 0  ? TCounting::Labels
                     : options.PagesMode != 0 ? TCounting::Pages
                                              : TCounting::UntilDataEnds;
  request.Count = OptionNumber(options.GenerateCount);
  request.Skip = OptionNumber(options.SkipCount);
  request.CopiesPerLabel = OptionNumber(options.CopiesPerLabel);
  request.CopiesPerPage = OptionNumber(options.CopiesPerPage);
  request.GuideMarks = options.GuideMarks != 0;
  return request;
}
