#pragma once
// One label, without a widget: its canvas with the objects, the label file it was read from or
// saved to, its label type, the modified flag, the grid settings, the mark and the undo history.
// The label window is its view; the preview and the command-line print use the document alone.
//
// Load and Save are the one way a label file is opened and written. Load sets the file name
// before any object is set up, so every name the label stores (pictures, linked documents, the
// import file) resolves the same way wherever the label is opened (ResolveStoredName).

#include "dialogs/GridSettings.h"
#include "document/UndoHistory.h"
#include "print/PrintOptions.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TGlobalStream;
class TLabObjWindow;
class TLabelType;
class TPasteWindow;

// An object that could not be set up: its kind and the stored name of the file it needs.
struct TSetupFailure {
  QString Object;
  QString File;
};

enum class TLoadResult {
  Loaded,
  Unreadable,   // no label: the file cannot be read or holds no canvas; the document is empty
  TypeMissing,  // its own label type is not in the definition file: it loaded onto one that holds it
};

class TLabelDocument {
public:
  TLabelDocument();
  ~TLabelDocument();
  TLabelDocument(const TLabelDocument&) = delete;
  TLabelDocument& operator=(const TLabelDocument&) = delete;

  std::unique_ptr<TPasteWindow> Canvas;
  QString FileName;                 // null while untitled
  TLabelType* LabelType = nullptr;  // one of LabelTypes, not owned; none when there are none
  bool Modified = false;
  bool ShowGrid = false;
  bool Snapping = false;
  TGridSettings Grid;
  std::unique_ptr<TGlobalStream> MarkSnapshot;
  TPrintOptions LastPrintOptions;  // what Print or Print Preview was last confirmed with

  // Told of every new canvas before its objects are set up: the label window attaches its view.
  std::function<void(TPasteWindow&)> CanvasInstalled;
  // Told when what Undo and Redo can do has changed.
  std::function<void()> HistoryChanged;

  // The label type a new label starts with: the one the settings name, else the first.
  static TLabelType* DefaultLabelType();
  // An empty label of the document's label type, untitled history restarted.
  void New();
  // Replaces the label by the one the file holds. Unreadable leaves an empty label, the file name
  // unchanged; status receives the stream's status. MissingType() names the type TypeMissing
  // could not find. The objects' set-up failures are in SetupFailures().
  TLoadResult Load(const QString& name, int16_t* status = nullptr);
  // Writes the label and returns the stream's status; on stOk the file becomes the document's.
  // Anything else leaves the file on disk and the document as they were.
  int16_t Save(const QString& name);
  const QString& MissingType() const { return DesignedFor; }
  // The system's error code of the last Load or Save that failed (document/FileProblem.h words it).
  int16_t ErrorInfo() const { return LastErrorInfo; }

  // A name stored in the label, as stored, then beside the label file, then in the data folder;
  // empty when none of them is a file.
  QString ResolveStoredName(const QString& stored) const;
  // An object read from the label could not be set up (its file is missing or unreadable).
  void ObjectSetupFailed(const TLabObjWindow& obj, const QString& file);
  const std::vector<TSetupFailure>& SetupFailures() const { return Failures; }

  // Replaces the canvas and sets up its objects; CloseCanvas destroys canvas and objects.
  void InstallCanvas(std::unique_ptr<TPasteWindow> canvas);
  void CloseCanvas();

  // ---- mark, Undo and Redo
  void TakeMark();
  // The canvas as the state holds it; Modified tells whether that is the label last loaded or saved.
  void RestoreState(const QByteArray& state);
  // A label of its own: nothing to undo, and what it is now is what the file holds.
  void RestartHistory();
  // A change is complete: a step for Undo when the label differs.
  void Checkpoint();
  // False when there was nothing to undo or redo.
  bool Undo();
  bool Redo();
  // The label changed in a way that is no step of its own (its label type).
  void Rebase();
  const TUndoHistory& History() const { return Steps; }

private:
  bool StepTo(const QByteArray& state);
  void NotifyHistory() const;

  TUndoHistory Steps;
  QByteArray SavedState;  // the label as it was last loaded or saved (or made, while untitled)
  QString DesignedFor;
  int16_t LastErrorInfo = 0;
  std::vector<TSetupFailure> Failures;
};
