#pragma once
// Plays a metafile's records on a device context, as the old platform's PlayMetaFile did: the mapping,
// the objects (pens, brushes, fonts in the metafile's object table), colours, modes, clip rectangles,
// saved states, shapes, text and DIBs. Records it does not draw are skipped by their size; a record
// whose size is 0 or runs past the end ends the playback. The context's state is as before afterwards.

#include "platform/draw/GdiObjects.h"
#include "platform/draw/LogFont.h"
#include "platform/draw/MetaFile.h"

#include <optional>
#include <set>
#include <variant>
#include <vector>

class TDC;

class TMetaFilePlayer {
public:
  // Plays the records with the context as it is set up.
  static void Play(TDC& dc, const TMetaFile& metaFile);
  // The whole picture onto a rectangle of device pixels (right and bottom exclusive; a reversed one
  // mirrors it): the metafile's bounds map onto it (its own window records may map it anew), and it
  // draws nothing outside it.
  static void PlayInto(TDC& dc, const TMetaFile& metaFile, const TRect& deviceTarget);

private:
  struct TRecord;
  struct TRegion {};  // regions and palettes hold a place in the object table; nothing draws them
  using TObject = std::variant<TRegion, TPen, TBrush, TLogFont>;

  TMetaFilePlayer(TDC& dc, const TMetaFile& metaFile);
  void Run();
  void Dispatch(const TRecord& r);
  bool State(const TRecord& r);
  bool Mapping(const TRecord& r);
  bool Objects(const TRecord& r);
  bool Shapes(const TRecord& r);
  bool Text(const TRecord& r);
  bool Bitmaps(const TRecord& r);
  void Create(TObject object);
  void Delete(int index);
  void Select(int index);
  void SaveDC();
  void RestoreDC(int saved);

  TDC& DC;
  const TMetaFile& MetaFile;
  std::vector<std::optional<TObject>> Table;
  std::set<int> Free;    // places of the table emptied by deletions
  int BaseState = 0;     // the context's saved state from before the playback
  int CurrentState = 0;  // the playback's latest saved state
};
