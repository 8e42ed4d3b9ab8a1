#pragma once
// Records nested in themselves, as crafted files nest them: a label whose canvas holds an object
// that holds an object ..., collections within collections, a clipboard object holding objects.
// Each is complete and well formed at any depth; only the depth is hostile. And a label holding
// any record where its objects belong.

#include <QByteArray>

namespace nested {

inline QByteArray Bytes(const char* hex) { return QByteArray::fromHex(hex); }

// Type id, Status 0, Flags auto-create, CreateOrder 0, child count.
inline QByteArray WindowHead(const char* typeId, bool hasChild) {
  return Bytes(typeId) + Bytes("0000 04 0000") + Bytes(hasChild ? "0100" : "0000");
}

// The rest of a window record: no title, style, position 10, 10, size 100 x 50, no scroller.
inline QByteArray WindowTail() { return Bytes("0000 00000054 00000000 0A000A00 64003200 00000000 0000 0000"); }

// TLabObjWindow version 1: frame hidden, white on black, no description, its frame style, unlocked.
inline QByteArray ObjectFields() { return Bytes("0100 00 FFFFFF00 00000000 0000 00008454 00"); }

// TPasteWindow version 0 for 240 x 144 pixels, designed for "Address 63.5 x 38.1".
inline QByteArray CanvasFields() { return Bytes("0000 F000 9000 1300") + QByteArray("Address 63.5 x 38.1"); }

// depth records: the outer one of type outerId, the ones within it label objects (2002).
inline QByteArray Windows(const char* outerId, const QByteArray& outerFields, int depth) {
  QByteArray bytes;
  for (int i = 0; i < depth; ++i) bytes += WindowHead(i == 0 ? outerId : "D207", i + 1 < depth);
  for (int i = depth - 1; i >= 0; --i) bytes += WindowTail() + (i == 0 ? outerFields : ObjectFields());
  return bytes;
}

}  // namespace nested

// A label file whose canvas holds the one record child, whatever it is.
inline QByteArray LabelHolding(const QByteArray& child) {
  return nested::WindowHead("D107", true) + child + nested::WindowTail() + nested::CanvasFields();
}

// A label file: its canvas and depth - 1 objects, each inside the one before.
inline QByteArray NestedLabel(int depth) { return nested::Windows("D107", nested::CanvasFields(), depth); }

// A clipboard record: depth label objects, each inside the one before.
inline QByteArray NestedObject(int depth) { return nested::Windows("D207", nested::ObjectFields(), depth); }

// depth collections, each the one item of the one before (Limit 1, Delta 0).
inline QByteArray NestedCollections(int depth) {
  QByteArray bytes;
  for (int i = 0; i < depth; ++i) bytes += nested::Bytes(i + 1 < depth ? "3200 0100 0100 0000" : "3200 0000 0100 0000");
  return bytes;
}
