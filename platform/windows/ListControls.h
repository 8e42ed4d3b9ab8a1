#pragma once
// List boxes and combo boxes. A sorted one keeps its entries in case-insensitive order. Changes
// made through these operations send no notification; a user's choice does (LBN_SELCHANGE with
// the Notify style, CBN_SELCHANGE always). They take no part in a transfer.

#include "platform/windows/Controls.h"

#include <QString>

class QComboBox;
class QListWidget;

class TListBox : public TControl {
public:
  TListBox(TDialog* parent, int id);

  int AddString(const QString& text);                // the entry's index; sorted lists insert in order
  int InsertString(const QString& text, int index);  // index -1: at the end
  int DeleteString(int index);                       // the entries left, -1 when there is no such entry
  void ClearList();
  int GetCount() const;
  QString GetString(int index) const;  // empty when there is no such entry
  int GetSelIndex() const;             // -1: none
  int SetSelIndex(int index);          // -1 selects nothing; returns the index, -1 when out of range
  QString GetSelString() const;        // empty when none is selected
  // Selects the first entry after startIndex (wrapping round) that begins with prefix, compared
  // without regard to case; -1 searches from the start. Returns its index, -1 when none.
  int SetSelString(const QString& prefix, int startIndex = -1);
  int FindString(const QString& prefix, int startIndex = -1) const;

private:
  QListWidget* List() const;
};

class TComboBox : public TControl {
public:
  TComboBox(TDialog* parent, int id, int textLength);

  int AddString(const QString& text);
  int InsertString(const QString& text, int index);
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  QString GetString(int index) const;
  int GetSelIndex() const;
  int SetSelIndex(int index);
  int SetSelString(const QString& prefix, int startIndex = -1);
  int FindString(const QString& prefix, int startIndex = -1) const;
  // The edit field's text; for a drop-down list the selected entry (setting it selects the first
  // entry that begins with the text).
  QString GetText() const;
  void SetText(const QString& text);
  int TextLength() const { return TextLen; }

private:
  QComboBox* Combo() const;
  int TextLen;
};
