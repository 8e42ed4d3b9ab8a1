#pragma once
// Makes a dialog template's controls, laid out, inside a dialog window.

#include "platform/windows/DialogTemplate.h"

#include <functional>
#include <vector>

class QDialog;
class QWidget;

struct TDialogItem {
  int Id = -1;
  TControlKind Kind = TControlKind::Static;
  QWidget* Widget = nullptr;
};

// The items in template order. Every user action on a control reaches notify with its id and
// notification code: a click (BN_CLICKED), a change of an edit (EN_CHANGE), a list selection
// (LBN_/CBN_SELCHANGE, LBN_DBLCLK).
std::vector<TDialogItem> BuildDialogTemplate(const TDialogTemplate& tmpl, QDialog& dialog,
                                             const std::function<void(int id, int code)>& notify);

// The control id a widget carries, or the control it is part of (-1: none). Message box buttons
// carry theirs too, so an edit can tell OK and Cancel from other places the focus goes.
int ControlIdOf(const QWidget* widget);
void SetControlId(QWidget* widget, int id);
