#pragma once
// What a running print job tells its user and asks of them: the abort dialog in the program,
// nothing in batch work, a recording in tests.

#include <QString>

class QWidget;

class TPrintProgress {
public:
  virtual ~TPrintProgress() = default;
  // Shown from the first page to the end of the job.
  virtual void Show() {}
  virtual void Hide() {}
  virtual void SetPageNumber(unsigned page) {}
  // "Constructing", "Rendering to Device Driver".
  virtual void SetStage(const QString& text) {}
  // Between labels: lets waiting events through, so that Cancel is heard during a long job.
  virtual void LetEventsThrough() {}
  // The user cancelled the job here: the document is to be abandoned.
  virtual bool Aborted() const { return false; }
  // The parent of dialogs opened while the job runs (the main window is disabled then).
  virtual QWidget* DialogParent() const { return nullptr; }
};
