/*
 * Builds the table of object kinds once and finds rows in it by add command, stream id or the
 * class of a live object. Kind fills a row from the class's StreamId and constructor, and
 * WithMenuItem and OleKind add what some rows need besides. The lookups return pointers into the
 * table, which stay valid because it does not change once built. FindKind goes through the stream
 * registry, so it knows an object only after its type is registered, which RegisterObjectKinds
 * does.
 */
#include "objects/ObjectKinds.h"

#include "objects/BarcodeObject.h"
#include "objects/BitmapObject.h"
#include "objects/CircleObject.h"
#include "objects/ClipTextObject.h"
#include "objects/Commands.h"
#include "objects/CommonInputObject.h"
#include "objects/ComposedTextObject.h"
#include "objects/DateObject.h"
#include "objects/EllipseObject.h"
#include "objects/ImportObject.h"
#include "objects/LabObjWindow.h"
#include "objects/LineObject.h"
#include "objects/MetaFileObject.h"
#include "objects/OleObject.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SerialObject.h"
#include "objects/SquareObject.h"
#include "objects/TextObject.h"
#include "objects/TimeObject.h"
#include "objects/UniqueInputObject.h"
#include "stream/StreamRegistry.h"

#include <algorithm>
#include <typeindex>

namespace {

// The lambdas capture nothing, so they convert to the plain function pointers a row holds. The
// names and texts are kept as pointers and must outlive the table, as string literals do.
template <class T>
TObjectKind Kind(const char* typeName, int addCommand, const char* buttonText, TKindTraits traits = {}) {
  TObjectKind kind;
  kind.StreamId = T::StreamId;
  kind.TypeName = typeName;
  kind.Register = [] {
    // A function pointer cannot carry typeName, so the row is looked up again when the
    // registration runs. This needs the finished table: calling Register from within MakeKinds
    // would enter the static's initialisation a second time.
    const TObjectKind* self = FindKindById(T::StreamId);
    RegisterType<T>(T::StreamId, self->TypeName);
  };
  kind.AddCommand = addCommand;
  // The compile-time test leaves out the new expression for a class without such a constructor,
  // where it would not compile. The run-time test keeps Make null for a row whose command is 0,
  // even if the constructor exists.
  if constexpr (std::is_constructible_v<T, TObjectHost*>)
    if (addCommand) kind.Make = [](TObjectHost* host) -> TLabObjWindow* { return new T(host); };
  kind.ButtonText = buttonText;
  kind.Traits = traits;
  return kind;
}

// A kind that came after the Objects menu was laid out: its item goes after the others.
TObjectKind WithMenuItem(TObjectKind kind, const char* menuText) {
  kind.MenuText = menuText;
  return kind;
}

// Made from the clipboard or a new document, never by its constructor alone.
TObjectKind OleKind() {
  TObjectKind kind = Kind<TOleObject>("TOleObject", cmInsertObject, QT_TRANSLATE_NOOP("Menu", "ADD OLE Object"));
  // Replaces any Make the template has set, so the add command goes through Insert.
  kind.Make = &TOleObject::Insert;
  kind.Paste = &TOleObject::Paste;
  kind.CanPaste = &TOleObject::CanPaste;
  return kind;
}

// Traits not named here keep their default of false.
constexpr TKindTraits TextStyle{.HasTextStyle = true};
constexpr TKindTraits InputField{.HasTextStyle = true, .TakesInput = true};
// The keyboard does not size a bitmap: it shows its picture at the size the user gave it.
constexpr TKindTraits PictureSize{.KeepsPictureSize = true};

// Moving a row moves its button. Stream ids and nonzero add commands have to be unique, because
// the lookups stop at the first match and a later row with the same number would not be found.
std::vector<TObjectKind> MakeKinds() {
  return {
      Kind<TLabObjWindow>("TLabObjWindow", 0, nullptr),
      Kind<TTextObject>("TTextObject", cmAddText, QT_TRANSLATE_NOOP("Menu", "Add Text"), TextStyle),
      Kind<TBitmapObject>("TBitmapObject", cmAddBitmap, QT_TRANSLATE_NOOP("Menu", "Add Bitmap"), PictureSize),
      OleKind(),
      Kind<TMetaFileObject>("TMetaFileObject", cmAddMetaFile, QT_TRANSLATE_NOOP("Menu", "Add Metafile")),
      Kind<TImportObject>("TImportObject", cmAddImport, QT_TRANSLATE_NOOP("Menu", "Add Import Field"), TextStyle),
      Kind<TCommonInputObject>("TCommonInputObject", cmAddCommonInput,
                               QT_TRANSLATE_NOOP("Menu", "Add Common Input Field"), InputField),
      // The old menu had no item for it: a user could not add one.
      WithMenuItem(Kind<TUniqueInputObject>("TUniqueInputObject", cmAddUniqueInput, nullptr, InputField),
                   QT_TRANSLATE_NOOP("Menu", "&Unique Input Field")),
      Kind<TSerialObject>("TSerialObject", cmAddSerial, QT_TRANSLATE_NOOP("Menu", "Add Serial Number"), TextStyle),
      Kind<TDateObject>("TDateObject", cmAddDate, QT_TRANSLATE_NOOP("Menu", "Add Date Field"), TextStyle),
      Kind<TTimeObject>("TTimeObject", cmAddTime, QT_TRANSLATE_NOOP("Menu", "Add Time Field"), TextStyle),
      Kind<TSquareObject>("TSquareObject", cmAddSquare, QT_TRANSLATE_NOOP("Menu", "Add Square")),
      Kind<TRectangleObject>("TRectangleObject", cmAddRectangle, QT_TRANSLATE_NOOP("Menu", "Add Rectangle")),
      Kind<TRoundRectObject>("TRoundRectObject", cmAddRoundRect, QT_TRANSLATE_NOOP("Menu", "Add Rounded Rectangle")),
      Kind<TCircleObject>("TCircleObject", cmAddCircle, QT_TRANSLATE_NOOP("Menu", "Add Circle")),
      Kind<TEllipseObject>("TEllipseObject", cmAddEllipse, QT_TRANSLATE_NOOP("Menu", "Add Ellipse")),
      Kind<TClipTextObject>("TClipTextObject", cmAddClipText, QT_TRANSLATE_NOOP("Menu", "Add Clipboard Text"),
                            TextStyle),
      WithMenuItem(Kind<TBarcodeObject>("TBarcodeObject", cmAddBarcode, QT_TRANSLATE_NOOP("Menu", "Add Barcode"),
                                        {.TakesInput = true}),
                   QT_TRANSLATE_NOOP("Menu", "Ba&rcode")),
      WithMenuItem(Kind<TLineObject>("TLineObject", cmAddLine, nullptr), QT_TRANSLATE_NOOP("Menu", "&Line")),
      WithMenuItem(Kind<TComposedTextObject>("TComposedTextObject", cmAddComposedText, nullptr, TextStyle),
                   QT_TRANSLATE_NOOP("Menu", "Co&mposed Text")),
  };
}

}  // namespace

const std::vector<TObjectKind>& ObjectKinds() {
  // Built on the first call, whichever caller that is, so no other start-up code has to run before
  // it.
  static const std::vector<TObjectKind> kinds = MakeKinds();
  return kinds;
}

const TObjectKind* FindKindByCommand(int command) {
  // 0 means that no command adds the kind. Without this test, 0 would match the TLabObjWindow row.
  if (command == 0) return nullptr;
  const auto& kinds = ObjectKinds();
  const auto found =
      std::find_if(kinds.begin(), kinds.end(), [command](const TObjectKind& k) { return k.AddCommand == command; });
  return found == kinds.end() ? nullptr : &*found;
}

const TObjectKind* FindKindById(uint16_t streamId) {
  const auto& kinds = ObjectKinds();
  const auto found =
      std::find_if(kinds.begin(), kinds.end(), [streamId](const TObjectKind& k) { return k.StreamId == streamId; });
  // Points at the row in the table, not at a copy; null tells the caller that the id is unknown.
  return found == kinds.end() ? nullptr : &*found;
}

const TObjectKind* FindKind(const TLabObjWindow& obj) {
  // typeid looks through the reference to the object's real class. A TLineObject passed as
  // TLabObjWindow gives the record with id 2102 and from there the line's row, not the base
  // class's.
  const TStreamRec* rec = FindStreamRec(std::type_index(typeid(obj)));
  return rec ? FindKindById(rec->Id) : nullptr;
}

void RegisterObjectKinds() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made while the types are being registered returns at once.
  done = true;
  // Pointers are sorted instead of rows, which leaves the table in button order while registration
  // follows the ids: 2016 comes before 2102.
  std::vector<const TObjectKind*> byId;
  for (const TObjectKind& kind : ObjectKinds()) byId.push_back(&kind);
  std::sort(byId.begin(), byId.end(),
            [](const TObjectKind* a, const TObjectKind* b) { return a->StreamId < b->StreamId; });
  for (const TObjectKind* kind : byId)
    if (kind->Register) kind->Register();
}
