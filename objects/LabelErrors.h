#pragma once
// The labels of a print run that carry an error box in place of what an object could not draw
// from its data (a barcode whose merged data its symbology cannot encode). The print job begins
// the tally with the run, tells it of each new label position and reports the count at the end;
// the objects note their errors while they print.

#include <QString>

void BeginLabelErrors();
// A new label position begins: an error noted from now on counts for that label.
void NextLabelPosition();
// The label now printing carries an error box; a label counts once however many it carries.
void NoteLabelError();
int LabelErrorCount();
// What the job tells the user after a run with such labels; empty for none.
QString LabelErrorsMessage(int count);
