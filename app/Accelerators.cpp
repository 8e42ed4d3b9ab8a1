/*
 * Keeps the key bindings in one table, built on the first call and shared by every later one. Menu
 * texts are found by scanning that same table from the top, so the order of a command's rows
 * matters as well as their content.
 */
#include "app/Accelerators.h"

#include "objects/Commands.h"

#include <QKeySequence>
#include <algorithm>

// A further key for a command that already has one belongs below its first row, or the menu text
// changes with it.
const std::vector<TAccelerator>& Accelerators() {
  // The usual keys of a desktop program, then the old keyboard's own (Shift+Del, Ctrl+Ins,
  // Shift+Ins), which many people still use.
  static const std::vector<TAccelerator> table{
      {Qt::CTRL | Qt::Key_N, cmNew},
      {Qt::CTRL | Qt::Key_O, cmOpen},
      {Qt::CTRL | Qt::Key_S, cmSave},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_S, cmSaveAs},
      {Qt::CTRL | Qt::Key_W, cmClose},
      {Qt::CTRL | Qt::Key_P, cmPrint},
      {Qt::CTRL | Qt::Key_Z, cmUndo},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, cmRedo},
      {Qt::CTRL | Qt::Key_Y, cmRedo},
      {Qt::CTRL | Qt::Key_X, cmCut},
      {Qt::SHIFT | Qt::Key_Delete, cmCut},
      {Qt::CTRL | Qt::Key_C, cmCopy},
      {Qt::CTRL | Qt::Key_Insert, cmCopy},
      {Qt::CTRL | Qt::Key_V, cmPaste},
      {Qt::SHIFT | Qt::Key_Insert, cmPaste},
      {Qt::CTRL | Qt::Key_A, cmSelectAll},
      {Qt::Key_Delete, cmDeleteObject},
      {Qt::CTRL | Qt::Key_Plus, cmZoomIn},
      {Qt::CTRL | Qt::Key_Equal, cmZoomIn},  // the plus key without Shift
      {Qt::CTRL | Qt::Key_Minus, cmZoomOut},
      {Qt::CTRL | Qt::Key_0, cmZoomActualSize},
      {Qt::Key_F1, cmHelpIndex},
      {Qt::Key_Left, cmMoveLeft},
      {Qt::Key_Right, cmMoveRight},
      {Qt::Key_Up, cmMoveUp},
      {Qt::Key_Down, cmMoveDown},
      {Qt::SHIFT | Qt::Key_Left, cmSizeLeft},
      {Qt::SHIFT | Qt::Key_Right, cmSizeRight},
      {Qt::SHIFT | Qt::Key_Up, cmSizeUp},
      {Qt::SHIFT | Qt::Key_Down, cmSizeDown},
      {Qt::Key_Escape, cmDeselectAll},
  };
  return table;
}

QString AcceleratorText(int command) {
  const std::vector<TAccelerator>& table = Accelerators();
  const auto found =
      std::find_if(table.begin(), table.end(), [command](const TAccelerator& a) { return a.Command == command; });
  // The scan stops at the first match: cmCut has Ctrl+X above Shift+Del, so its menu item shows
  // Ctrl+X, and cmRedo shows Ctrl+Shift+Z rather than Ctrl+Y.
  return found == table.end() ? QString() : QKeySequence(found->Key).toString(QKeySequence::NativeText);
}
