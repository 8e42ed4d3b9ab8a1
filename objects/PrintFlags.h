#pragma once
// The print run's flags, which label objects read while they print.

// Set by the abort dialog's Cancel and by a cancelled input dialog: no further label is drawn
// and no further page asked for. Cleared when a run starts.
extern bool PrintCancelled;
// Set while a new label is drawn, except the first label of a run and the further copies of a
// label: fields that count (serial numbers) step on before they print.
extern bool AdvanceFields;
