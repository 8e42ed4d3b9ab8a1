#pragma once
// The print fixtures on a label without a window, as the print engine's own tests use them.

#include "print/PrintFixture.h"

using TPrintFixture = TPrintFixtureOn<TCanvasLabel>;
using TPdfPrintFixture = TPdfPrintFixtureOn<TCanvasLabel>;
