/*
 * Defines the print run's shared flags, both false at program start.
 */
#include "objects/PrintFlags.h"

bool PrintCancelled = false;
bool AdvanceFields = false;
