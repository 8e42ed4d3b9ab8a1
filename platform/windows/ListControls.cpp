/*
 * Gives Qt's list and combo widgets the index-based operations of the old controls. AddString
 * looks up a place in a sorted control and passes it to InsertString, which does the insertion for
 * both cases. SetSelString combines FindString with SetSelIndex. Insertions, deletions and
 * selections by index block the widget's signals while they run, so the program's own changes are
 * not taken for a user's choice.
 */
#include "platform/windows/ListControls.h"

#include "platform/windows/Dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Where a sorted list takes a new entry: after those that compare equal or less.
template <class TTextFn>
int SortedPosition(const QString& text, int count, TTextFn textAt) {
  // Relies on the entries being in order already, as the scan stops at the first greater one.
  // Adding "pear" to "Apple", "Pear", "Plum" gives 2, behind its equal.
  int at = 0;
  while (at < count && QString::compare(textAt(at), text, Qt::CaseInsensitive) <= 0) ++at;
  return at;
}

// From the entry after startIndex round to startIndex itself; -1 starts at the first.
template <class TTextFn>
int FindPrefix(const QString& prefix, int count, int startIndex, TTextFn textAt) {
  // An index outside the list becomes -1, so that step 1 looks at entry 0. With three entries, a
  // start of 1 visits 2, 0, 1. An empty list never enters the loop, so the remainder by count is
  // never taken with zero. An empty prefix matches the first entry visited.
  if (startIndex < 0 || startIndex >= count) startIndex = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (startIndex + step) % count;
    if (textAt(index).startsWith(prefix, Qt::CaseInsensitive)) return index;
  }
  return -1;
}

}  // namespace

TListBox::TListBox(TDialog* parent, int id) : TControl(parent, id, parent->BindItem(id, TControlKind::ListBox)) {}

// The cast is unchecked: it relies on BindItem having bound a QListWidget for the ListBox kind.
QListWidget* TListBox::List() const { return static_cast<QListWidget*>(Widget()); }

int TListBox::AddString(const QString& text) {
  // The order comes from this dynamic property and not from Qt's sorting; a widget without the
  // property counts as unsorted.
  if (!List()->property("twSorted").toBool()) return InsertString(text, -1);
  QListWidget* list = List();
  const int at = SortedPosition(text, list->count(), [list](int i) { return list->item(i)->text(); });
  return InsertString(text, at);
}

int TListBox::InsertString(const QString& text, int index) {
  const QSignalBlocker quiet(List());
  // Every index out of range means the end, not only -1: with three entries, -1 and 7 both give 3.
  // The index is taken as given even in a sorted list, which may break the order AddString relies
  // on.
  const int at = (index < 0 || index > List()->count()) ? List()->count() : index;
  List()->insertItem(at, text);
  return at;
}

int TListBox::DeleteString(int index) {
  if (index < 0 || index >= List()->count()) return -1;
  const QSignalBlocker quiet(List());
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete List()->takeItem(index);
  return List()->count();
}

void TListBox::ClearList() {
  const QSignalBlocker quiet(List());
  List()->clear();
}

int TListBox::GetCount() const { return List()->count(); }

QString TListBox::GetString(int index) const {
  const QListWidgetItem* item = List()->item(index);
  return item ? item->text() : QString();
}

int TListBox::GetSelIndex() const {
  const QListWidgetItem* item = List()->currentItem();
  // Qt keeps the current item apart from the selection; a current item that is not selected counts
  // as none.
  return item && item->isSelected() ? List()->row(item) : -1;
}

int TListBox::SetSelIndex(int index) {
  const QSignalBlocker quiet(List());
  if (index < 0 || index >= List()->count()) {
    // Both the current row and the selection are cleared, since Qt tracks them separately.
    List()->setCurrentRow(-1);
    List()->clearSelection();
    return -1;
  }
  List()->setCurrentRow(index);
  return index;
}

QString TListBox::GetSelString() const { return GetString(GetSelIndex()); }

int TListBox::FindString(const QString& prefix, int startIndex) const {
  QListWidget* list = List();
  return FindPrefix(prefix, list->count(), startIndex, [list](int i) { return list->item(i)->text(); });
}

int TListBox::SetSelString(const QString& prefix, int startIndex) {
  const int found = FindString(prefix, startIndex);
  // When nothing matches, the present selection stays; SetSelIndex(-1) would clear it.
  return found < 0 ? -1 : SetSelIndex(found);
}

TComboBox::TComboBox(TDialog* parent, int id, int textLength)
    : TControl(parent, id, parent->BindItem(id, TControlKind::ComboBox)), TextLen(textLength) {
  // One character less than textLength may be typed: 21 allows 20. A drop-down list has no line
  // edit, so no limit applies.
  if (Combo()->lineEdit() && textLength > 0) Combo()->lineEdit()->setMaxLength(textLength - 1);
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

int TComboBox::AddString(const QString& text) {
  if (!Combo()->property("twSorted").toBool()) return InsertString(text, -1);
  QComboBox* combo = Combo();
  const int at = SortedPosition(text, combo->count(), [combo](int i) { return combo->itemText(i); });
  return InsertString(text, at);
}

int TComboBox::InsertString(const QString& text, int index) {
  const QSignalBlocker quiet(Combo());
  const int at = (index < 0 || index > Combo()->count()) ? Combo()->count() : index;
  // Read before the insertion, because Qt selects the first entry put into an empty drop-down
  // list.
  const int selected = Combo()->currentIndex();
  Combo()->insertItem(at, text);
  // A drop-down list selects nothing until asked to, as the old one did.
  if (selected < 0 && !Combo()->isEditable()) Combo()->setCurrentIndex(-1);
  return at;
}

int TComboBox::DeleteString(int index) {
  if (index < 0 || index >= Combo()->count()) return -1;
  const QSignalBlocker quiet(Combo());
  Combo()->removeItem(index);
  return Combo()->count();
}

void TComboBox::ClearList() {
  const QSignalBlocker quiet(Combo());
  Combo()->clear();
}

int TComboBox::GetCount() const { return Combo()->count(); }

QString TComboBox::GetString(int index) const {
  return index >= 0 && index < Combo()->count() ? Combo()->itemText(index) : QString();
}

int TComboBox::GetSelIndex() const { return Combo()->currentIndex(); }

int TComboBox::SetSelIndex(int index) {
  const QSignalBlocker quiet(Combo());
  // An index out of range clears the selection: 5 in a list of three gives -1.
  const int at = (index >= 0 && index < Combo()->count()) ? index : -1;
  Combo()->setCurrentIndex(at);
  return at;
}

int TComboBox::FindString(const QString& prefix, int startIndex) const {
  QComboBox* combo = Combo();
  return FindPrefix(prefix, combo->count(), startIndex, [combo](int i) { return combo->itemText(i); });
}

int TComboBox::SetSelString(const QString& prefix, int startIndex) {
  const int found = FindString(prefix, startIndex);
  return found < 0 ? -1 : SetSelIndex(found);
}

QString TComboBox::GetText() const { return Combo()->currentText(); }

// An editable box takes the text even if no entry matches; in a drop-down list, text without a
// match leaves the selection as it was.
void TComboBox::SetText(const QString& text) {
  if (Combo()->isEditable())
    Combo()->setEditText(text);
  else
    SetSelString(text);
}
