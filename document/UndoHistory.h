#pragma once
// The label's states for Undo and Redo: the state now, the states before it (most recent last)
// and those undone after it. A state is the label's record as TPasteWindow::StateRecord makes it,
// so two states are the same label exactly when their bytes are.
//
// It keeps at most MaxSteps steps back and, together, no more than MaxBytes; the oldest steps go
// first, but the last step is kept whatever its size.

#include <QByteArray>
#include <deque>

class TUndoHistory {
public:
  static constexpr int MaxSteps = 200;
  static constexpr qsizetype MaxBytes = qsizetype(64) * 1024 * 1024;

  explicit TUndoHistory(int maxSteps = MaxSteps, qsizetype maxBytes = MaxBytes)
      : StepLimit(maxSteps), ByteLimit(maxBytes) {}

  // A label of its own (new, or loaded): nothing to undo or redo.
  void Reset(const QByteArray& state);
  // The label after a change: a new step when it differs from the state now, and then whatever
  // was undone cannot be redone. False when nothing changed.
  bool Record(const QByteArray& state);
  // The state now, changed in a way that is no step of its own (the window's label type).
  void Rebase(const QByteArray& state) { Now = state; }

  bool CanUndo() const { return !Back.empty(); }
  bool CanRedo() const { return !Forward.empty(); }
  // The state to return to, which becomes the state now; null when there is none.
  QByteArray Undo();
  QByteArray Redo();

  const QByteArray& Current() const { return Now; }
  int UndoSteps() const { return int(Back.size()); }
  int RedoSteps() const { return int(Forward.size()); }
  // The bytes of every state held.
  qsizetype Bytes() const;

private:
  void Trim();

  int StepLimit;
  qsizetype ByteLimit;
  QByteArray Now;
  std::deque<QByteArray> Back;
  std::deque<QByteArray> Forward;  // the next step to redo last
};
