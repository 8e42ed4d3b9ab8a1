#pragma once
// Dialog templates: what the old resource file held for a dialog (caption and controls with
// their ids, texts and styles), written as data and registered by name. A dialog object is
// made on a template by name (TDialog(parent, "LABDEF")); its constructor then binds control
// objects to the template's controls by id.
//
// The layout is a grid: each row's controls take the next columns, left to right; a row of push
// buttons only is set apart and right-aligned. A group box holds rows of its own. Radio buttons
// in the same box (or all outside boxes) form one group unless a Group number sets them apart.
//
//   RegisterDialogTemplate("GRID", [] {
//     using namespace Ctl;
//     return TDialogTemplate{"Define Grid", {
//         {GroupBox(106, "Dimensions", {{LText("Horizontal"), Edit(101)}, {LText("Vertical"), Edit(102)}}),
//          GroupBox(107, "Units", {{RadioButton(103, "Inches")}, {RadioButton(104, "Millimetres")}})},
//         {DefPushButton(IDOK, "OK"), PushButton(IDCANCEL, "Cancel")}}};
//   });
//
// Register a template from the source file of the dialog that uses it, so that it is linked in
// whenever the dialog is.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

enum class TControlKind { Static, Edit, CheckBox, RadioButton, PushButton, GroupBox, ListBox, ComboBox };

namespace Ctl {

// Styles, combined with |.
enum : unsigned {
  Disabled = 0x0001,
  Hidden = 0x0002,        // not shown; still there for its dialog object
  Right = 0x0004,         // static: right-aligned text
  Center = 0x0008,        // static: centred text
  Multiline = 0x0010,     // edit
  WantReturn = 0x0020,    // multi-line edit: Enter starts a new line instead of pressing the default button
  ReadOnly = 0x0040,      // edit
  Default = 0x0080,       // push button: the default button
  Sorted = 0x0100,        // list box, combo box
  Notify = 0x0200,        // list box: tells its dialog of selection changes and double clicks
  DropDown = 0x0400,      // combo box with an edit field
  DropDownList = 0x0800,  // combo box choosing from its list only (the default)
};

}  // namespace Ctl

struct TControlSpec;
using TTemplateRow = std::vector<TControlSpec>;

struct TControlSpec {
  TControlKind Kind = TControlKind::Static;
  int Id = -1;  // -1: no id (most static texts)
  QString Text;
  unsigned Style = 0;
  int Span = 1;                    // grid columns taken
  int Width = 0;                   // minimum width in average characters; 0: the control's own
  int Group = 0;                   // radio buttons: group number within their box
  std::vector<TTemplateRow> Rows;  // a group box's contents

  TControlSpec Spanning(int columns) const;
  TControlSpec Chars(int width) const;
  TControlSpec InGroup(int group) const;
};

struct TDialogTemplate {
  QString Caption;
  std::vector<TTemplateRow> Rows;
};

// A later registration of the same name replaces the earlier one; names are case-insensitive,
// as resource names were.
void RegisterDialogTemplate(const QString& name, std::function<TDialogTemplate()> make);
// Null when no template has that name. The template is made on first use.
const TDialogTemplate* FindDialogTemplate(const QString& name);
// Every registered template's name (upper case), sorted.
QStringList DialogTemplateNames();

// For a file-scope registration: static const TDialogTemplateRegistration Grid("GRID", MakeGrid);
struct TDialogTemplateRegistration {
  TDialogTemplateRegistration(const QString& name, std::function<TDialogTemplate()> make) {
    RegisterDialogTemplate(name, std::move(make));
  }
};

namespace Ctl {

TControlSpec LText(const QString& text, int id = -1, unsigned style = 0);
TControlSpec RText(const QString& text, int id = -1, unsigned style = 0);
TControlSpec CText(const QString& text, int id = -1, unsigned style = 0);
TControlSpec Edit(int id, unsigned style = 0, const QString& text = QString());
TControlSpec CheckBox(int id, const QString& text, unsigned style = 0);
TControlSpec RadioButton(int id, const QString& text, unsigned style = 0);
TControlSpec PushButton(int id, const QString& text, unsigned style = 0);
TControlSpec DefPushButton(int id, const QString& text, unsigned style = 0);
TControlSpec GroupBox(int id, const QString& text, std::vector<TTemplateRow> rows, unsigned style = 0);
TControlSpec ListBox(int id, unsigned style = 0);
TControlSpec ComboBox(int id, unsigned style = DropDownList);

}  // namespace Ctl
