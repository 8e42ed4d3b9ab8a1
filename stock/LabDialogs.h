#pragma once
// Entry points of the label type dialogs for the commands that open them.

class QWidget;
class TLabelType;

enum class TLabelTypeDialogKind { Define, Modify, Delete, Select };

// Whether there is a definition to show, modify, delete, select or print with. When there is
// none the user is told so (a message owned by owner) and the answer is false.
bool RequireLabelTypes(QWidget* owner);

// Commands 402, 403, 404 (parent: the frame) and the dialog of 401 (parent: the label window):
// runs "LABDEF", "LABMOD", "LABDEL" or "LABSEL" and returns the button that ended it. Modify,
// delete and select with no definition at all return IDCANCEL after RequireLabelTypes' message.
int RunLabelTypeDialog(QWidget* parent, TLabelTypeDialogKind kind);

// Command 401: CurrentLabelType := current, then "LABSEL". True on "&Select", with the choice in
// CurrentLabelType (none only when its name matched nothing); false on Cancel, with
// CurrentLabelType back at current.
bool SelectLabelType(QWidget* window, TLabelType* current);
