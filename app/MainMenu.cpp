#include "app/MainMenu.h"

const char* const DisableWorkspaceGraphicsText = "&Disable Workspace Graphics";
const char* const EnableWorkspaceGraphicsText = "&Enable Workspace Graphics";

namespace {

// The text after a tab names a key for the eye only: the accelerators do not bind it.
TMenuItem FileMenu() {
  return Popup("&File", {MenuItem("&New", 101), MenuItem("&Open...", 102), MenuItem("&Save", 103),
                         MenuItem("Save &as...", 104), MenuSeparator(), MenuItem("&Print...", 105),
                         MenuItem("P&rinter setup...", 107), MenuSeparator(), MenuItem("E&xit", 108)});
}

TMenuItem EditMenu() {
  return Popup("&Edit",
               {MenuItem("&Undo", 280), MenuItem("&Mark", 281), MenuItem("&Revert", 282), MenuSeparator(),
                MenuItem("&Cut\tShift+Del", 201), MenuItem("C&opy\tShift+Ins", 202), MenuItem("&Paste\tCtrl+Ins", 203),
                MenuItem("Paste &Link", 205), MenuItem("Paste &With Position", 204), MenuItem("&Insert Object", 206),
                MenuSeparator(),
                Popup("Paste &Alignment", {MenuItem("&Left Side", 220), MenuItem("&Right Side", 221),
                                           MenuItem("&Top", 222), MenuItem("&Bottom", 223)}),
                Popup("Paste &Size", {MenuItem("&Width", 230), MenuItem("&Height", 231), MenuItem("&Both", 232)})});
}

TMenuItem LayoutMenu() {
  return Popup("&Layout", {MenuItem("&Define Grid", 250), MenuItem("Show &Grid", 251), MenuItem("&Snapping", 252),
                           MenuSeparator(), MenuItem("Show &Rulers", 240), MenuSeparator(),
                           MenuItem("&Lock All Object Positions", 260), MenuItem("&Unlock All Object Positions", 261)});
}

TMenuItem ObjectsMenu() {
  return Popup("&Objects",
               {MenuItem("&Text", 301), MenuItem("&Bitmap", 302), MenuItem("Metafil&e", 370),
                MenuItem("&OLE Object", 206),
                Popup("&Graphic", {MenuItem("&Square", 315), MenuItem("&Rectangle", 310),
                                   MenuItem("R&ounded Rectangle", 316), MenuItem("&Circle", 311),
                                   MenuItem("&Ellipse", 312)}),
                MenuItem("&Serial #", 303), MenuItem("D&ate Field", 308), MenuItem("Ti&me Field", 309),
                MenuItem("&Import Field", 304), MenuItem("I&nput Field", 338), MenuItem("&Clipboard Text Field", 331),
                MenuSeparator(), MenuItem("Modify &Properties", 305),
                MenuItem("(Also Right Mouse Button)", cmRightMouseHint), MenuSeparator(),
                MenuItem("&Delete Object\tDel", 306)});
}

TMenuItem LabelsMenu() {
  return Popup("La&bels", {MenuItem("&Select Label Type", 401), MenuItem("&Add Label Definition", 402),
                           MenuItem("&Modify Label Definition", 403), MenuItem("&Delete Label Definition", 404)});
}

TMenuItem WindowMenu() {
  return Popup("&Window", {MenuItem("&Cascade", 801), MenuItem("&Tile", 802), MenuItem("Tile &on Top", 804),
                           MenuItem("Arrange &Icons", 803)});
}

TMenuItem HelpMenu() {
  return Popup("&Help", {MenuItem("&Index\tF1", 901), MenuItem("&Using help", 905), MenuSeparator(),
                         MenuItem("&About...", 999), MenuSeparator(),
                         MenuItem(DisableWorkspaceGraphicsText, cmWorkspaceGraphics)});
}

}  // namespace

const TMenuResource& MainMenu() {
  static const TMenuResource menu{
      100, {FileMenu(), EditMenu(), LayoutMenu(), ObjectsMenu(), LabelsMenu(), WindowMenu(), HelpMenu()}};
  return menu;
}
