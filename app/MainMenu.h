#pragma once
// Menu 100, the main window's menu: its pop-ups in order, their items with the command numbers
// that the menu, the accelerators and the speed bar share.

#include "objects/Commands.h"
#include "platform/windows/MenuResource.h"

// The pop-ups of menu 100 by position.
enum TMainPopup {
  FilePopup,
  EditPopup,
  LayoutPopup,
  ObjectsPopup,
  LabelsPopup,
  WindowPopup,
  HelpPopup,
  MainPopupCount
};

// The two texts of the Help pop-up's item that switches the workspace picture.
extern const char* const DisableWorkspaceGraphicsText;
extern const char* const EnableWorkspaceGraphicsText;

const TMenuResource& MainMenu();
