#pragma once
// Menu 100, the main window's menu: its pop-ups in order, their items with the command numbers
// that the menu, the accelerators and the speed bar share.

#include "objects/MenuResource.h"

// The pop-ups of menu 100 by position.
enum TMainPopup { FilePopup, EditPopup, LayoutPopup, ObjectsPopup, LabelsPopup, WindowPopup, HelpPopup, MainPopupCount };

// The item of the Help pop-up that switches the workspace picture, and its two texts.
constexpr int cmWorkspaceGraphics = 956;
extern const char* const DisableWorkspaceGraphicsText;
extern const char* const EnableWorkspaceGraphicsText;
// "(Also Right Mouse Button)": only a hint, never chosen.
constexpr int cmRightMouseHint = 307;

const TMenuResource& MainMenu();
