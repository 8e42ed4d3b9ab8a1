#pragma once
// File, Export: the print options, where the pictures go (PNG or SVG), one per label or per
// sheet and their resolution, then the job with its counts, merges, serials and input fields
// as Print runs it, written to pictures instead of a printer.

#include "print/PrintRenderer.h"

class TLabPrinter;

TPrintOutcome ExportLabel(const TPrintJob& job, TLabPrinter& printer);
