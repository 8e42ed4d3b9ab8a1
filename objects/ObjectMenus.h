#pragma once
// The pop-up menus of the label objects, 101 to 114 (113: the barcode, 114: the line), each one pop-up holding
// the kind's items.

#include "platform/windows/MenuResource.h"

// Null for any other id.
const TMenuResource* FindObjectMenu(int id);
