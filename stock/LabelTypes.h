#pragma once
// The program-wide collection of label types and its definition file.

#include "stock/LabelType.h"
#include "stream/Collection.h"

#include <QString>

class QWidget;
#include <functional>
#include <memory>

// All label stock definitions, in the order they were defined.
TCollection& LabelTypes();
void SetLabelTypes(std::unique_ptr<TCollection> types);

// The label type last used or chosen; a member of LabelTypes or none.
extern TLabelType* CurrentLabelType;

inline int LabelTypeCount() { return LabelTypes().Count(); }
// Null for an empty slot (a definition file may hold them), for a type that cannot lay out a
// sheet (kept in the file as it was, but offered nowhere) or an index out of range.
TLabelType* LabelTypeAt(int index);
// Why the first type of that name is not offered (TLabelType::LayoutProblem); empty when it is
// offered or there is none.
QString LabelTypeProblem(const QString& name);
// The first label type in collection order, empty slots passed over; none when there is none.
TLabelType* FirstLabelType();

// Replaces LabelTypes by the file's collection; on failure tells the user and starts empty.
// A collection holding anything but label types (empty slots aside) is a failure too.
void LoadLabelTypes(const QString& defFileName);
// Reports on s the first item of types that is not a label type, as misplaced.
void CheckLabelTypeItems(const TCollection& types, TStream& s);
// Writes LabelTypes; tells the user when it fails. Returns whether it succeeded.
bool SaveLabelTypes(const QString& defFileName);

// Appends a new definition and hands it back; when the definition file's table is full, tells
// the user (owner for the message) and hands back none: the type is destroyed then.
TLabelType* AddLabelType(std::unique_ptr<TLabelType> type, QWidget* owner = nullptr);

// First type whose name equals Name byte for byte (case-sensitive); none otherwise.
TLabelType* FindLabelType(const QString& name);

// A modified definition replaces the old one at its index; the old one stays alive for the
// windows that still use it, until the program ends.
void ReplaceLabelType(int index, std::unique_ptr<TLabelType> type);
// Removes and destroys a definition. Whoever refers to it is told first (see OnLabelTypeDeleted).
void DeleteLabelType(int index);

// Called with the doomed type and its replacement (the first remaining one, or none) before a
// definition is destroyed, so that label windows and CurrentLabelType can be re-pointed.
using TLabelTypeDeleted = std::function<void(TLabelType* doomed, TLabelType* replacement)>;
int OnLabelTypeDeleted(TLabelTypeDeleted listener);
void RemoveLabelTypeListener(int id);
