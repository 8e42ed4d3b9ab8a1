/*
 * Builds the templates of the four label type dialogs from one set of row builders.
 * MakeLabTemplate stacks the rows and hands the kind to the builders, which vary styles, texts and
 * buttons by it. Controls that several kinds share keep the same id, so common dialog code finds
 * them whichever template is in use.
 */
#include "stock/LabTemplate.h"

#include "platform/windows/MessageBox.h"

namespace {

using namespace Ctl;

// True for the kinds that show a definition without letting it be edited.
bool Viewing(TLabTemplateKind kind) { return kind == TLabTemplateKind::Delete || kind == TLabTemplateKind::Select; }

// Define has the name typed in; the other kinds take it from a sorted list. Its order can differ
// from the collection's, so a list index must not be used as a collection index.
TTemplateRow NameRow(TLabTemplateKind kind) {
  if (kind == TLabTemplateKind::Define)
    return {LText(QT_TRANSLATE_NOOP("Dialog", "Label Name:")), Edit(LabId::Name).Spanning(3)};
  // The stand-in name edit takes no room and is never seen: the name comes from the list.
  return {LText(QT_TRANSLATE_NOOP("Dialog", "Label Name:")),
          ComboBox(LabId::TypeCombo, DropDownList | Sorted).Spanning(3),
          Edit(LabId::Name, Hidden, "Dummy Edit Box 301")};
}

// The second edit gets firstId + 1, so the ids of a pair must be adjacent: LabelsAcross 101 brings
// in 102, LabelsDown, and LabelWidth + 4 = 107 brings in 108, the vertical gap.
TTemplateRow FieldPair(const QString& first, int firstId, const QString& second, unsigned style) {
  return {LText(first), Edit(firstId, style).Chars(8), LText(second), Edit(firstId + 1, style).Chars(8)};
}

TControlSpec DefinitionBox(TLabTemplateKind kind) {
  const unsigned style = Viewing(kind) ? Disabled | ReadOnly : 0;
  // No id 101 here: the box comes before the edits it holds, and id 101 must find the edit.
  return GroupBox(LabId::DefinitionBox, QT_TRANSLATE_NOOP("Dialog", "Label Definition:"),
                  {FieldPair(QT_TRANSLATE_NOOP("Dialog", "Labels Across:"), LabId::LabelsAcross,
                             QT_TRANSLATE_NOOP("Dialog", "Labels Down"), style),
                   FieldPair(QT_TRANSLATE_NOOP("Dialog", "Label Width:"), LabId::LabelWidth,
                             QT_TRANSLATE_NOOP("Dialog", "Label Height:"), style),
                   FieldPair(QT_TRANSLATE_NOOP("Dialog", "Top Margin:"), LabId::LabelWidth + 2,
                             QT_TRANSLATE_NOOP("Dialog", "Left Margin:"), style),
                   FieldPair(QT_TRANSLATE_NOOP("Dialog", "Horizontal gap:"), LabId::LabelWidth + 4,
                             QT_TRANSLATE_NOOP("Dialog", "Vertical gap"), style)});
}

TControlSpec UnitsBox(TLabTemplateKind kind) {
  const unsigned style = Viewing(kind) ? unsigned(Disabled) : 0u;
  return GroupBox(-1, QT_TRANSLATE_NOOP("Dialog", "Measurement Units:"),
                  {{RadioButton(LabId::Millimetres, QT_TRANSLATE_NOOP("Dialog", "Millimetres"), style),
                    RadioButton(LabId::Inches, QT_TRANSLATE_NOOP("Dialog", "Inches"), style)}});
}

TTemplateRow PaperRow(TLabTemplateKind kind) {
  // A DropDown combo box takes typed text as well as list entries, unlike the DropDownList in
  // NameRow; the viewing kinds disable it altogether.
  const unsigned style = Viewing(kind) ? unsigned(Disabled) : 0u;
  return {LText(QT_TRANSLATE_NOOP("Dialog", "Paper:")), ComboBox(LabId::Paper, DropDown | style).Spanning(3)};
}

QString Caption(TLabTemplateKind kind) {
  switch (kind) {
    case TLabTemplateKind::Define: return QT_TRANSLATE_NOOP("Dialog", "Define New Label Type");
    case TLabTemplateKind::Modify: return QT_TRANSLATE_NOOP("Dialog", "Modify Label Definition");
    case TLabTemplateKind::Delete: return QT_TRANSLATE_NOOP("Dialog", "Delete Label Definition");
    case TLabTemplateKind::Select: return QT_TRANSLATE_NOOP("Dialog", "Select Label Type");
  }
  return QString();
}

QString OkText(TLabTemplateKind kind) {
  if (kind == TLabTemplateKind::Delete) return QT_TRANSLATE_NOOP("Dialog", "&Delete");
  if (kind == TLabTemplateKind::Select) return QT_TRANSLATE_NOOP("Dialog", "&Select");
  return QT_TRANSLATE_NOOP("Dialog", "&OK");
}

TTemplateRow Buttons(TLabTemplateKind kind) {
  TTemplateRow row;
  if (kind == TLabTemplateKind::Define || kind == TLabTemplateKind::Select)
    row.push_back(PushButton(LabId::Catalogue, QT_TRANSLATE_NOOP("Dialog", "Catalo&gue...")));
  // The accepting button has the id IDOK in each kind and only its text differs, so "&Delete" and
  // "&Select" reach the dialog's Ok just as "&OK" does.
  row.push_back(DefPushButton(IDOK, OkText(kind)));
  row.push_back(PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "&Cancel")));
  return row;
}

}  // namespace

// The dialogs repeat these names as literals in their registrations and default arguments, so
// renaming one has to be done in both places.
QString LabTemplateName(TLabTemplateKind kind) {
  switch (kind) {
    case TLabTemplateKind::Define: return "LABDEF";
    case TLabTemplateKind::Modify: return "LABMOD";
    case TLabTemplateKind::Delete: return "LABDEL";
    case TLabTemplateKind::Select: return "LABSEL";
  }
  return QString();
}

TDialogTemplate MakeLabTemplate(TLabTemplateKind kind) {
  // The notes become read-only but not disabled when viewing, so long text can still be scrolled.
  const unsigned notesStyle = Multiline | (Viewing(kind) ? unsigned(ReadOnly) : 0u);
  // The grid is four cells wide, as label, edit, label, edit in FieldPair show; full-width rows
  // therefore span 4, and a field beside one label spans 3.
  return TDialogTemplate{Caption(kind),
                         {NameRow(kind),
                          {DefinitionBox(kind).Spanning(4)},
                          {UnitsBox(kind).Spanning(4)},
                          PaperRow(kind),
                          {LText(QT_TRANSLATE_NOOP("Dialog", "Notes:"))},
                          {Edit(LabId::Notes, notesStyle).Spanning(4)},
                          {GroupBox(LabId::Sheet, QT_TRANSLATE_NOOP("Dialog", "Sheet"), {}).Spanning(4)},
                          Buttons(kind)}};
}
