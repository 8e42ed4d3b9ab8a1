#pragma once
// Program-wide flags of a print run: set by the print job, read by the fields.

// Stops the run: no further label is drawn and no further page asked for.
extern bool PrintCancelled;
// The label now drawn is a new one of the run (not its first, not a further copy): serial
// numbers count on before they print.
extern bool AdvanceFields;
