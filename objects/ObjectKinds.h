#pragma once
// The table of label object kinds: one row per kind, read by the stream registration, the add
// commands, the speed bar, the Objects menu and whatever asks a trait of a kind. A new kind is
// its file pair and one row here.

#include <cstdint>
#include <vector>

class TLabObjWindow;
class TObjectHost;

// What other code asks about a kind.
struct TKindTraits {
  bool KeepsPictureSize = false;  // the keyboard does not size it: it shows its picture's size
  bool HasTextStyle = false;      // font, justification and rotation
  bool TakesInput = false;        // asks for a value in the print job's input rounds
};

struct TObjectKind {
  uint16_t StreamId = 0;
  const char* TypeName = "";
  void (*Register)() = nullptr;  // registers the type with the stream layer
  int AddCommand = 0;            // 0: no command adds it
  // A new object on the host, not yet set up; null when the kind is not added by a command. It
  // may give none when the user cancels or the object cannot be made (it has said why).
  TLabObjWindow* (*Make)(TObjectHost* host) = nullptr;
  // A new object made from another program's clipboard data, embedded or linked; null when the
  // kind takes no such data. CanPaste tells whether the clipboard holds data it takes.
  TLabObjWindow* (*Paste)(TObjectHost* host, bool link) = nullptr;
  bool (*CanPaste)(bool link) = nullptr;
  const char* ButtonText = nullptr;  // the speed button's status line text; null: no button
  const char* MenuText = nullptr;    // an item appended to the Objects menu; null: it has its own
  TKindTraits Traits;
};

// Every kind, in the order of their speed bar buttons.
const std::vector<TObjectKind>& ObjectKinds();
const TObjectKind* FindKindByCommand(int command);
const TObjectKind* FindKindById(uint16_t streamId);
// The kind of an object, by its registered type; null for an unregistered one.
const TObjectKind* FindKind(const TLabObjWindow& obj);
// Registers every kind's type, in ascending stream id. Safe to call more than once.
void RegisterObjectKinds();
