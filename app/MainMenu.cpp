#include "app/MainMenu.h"

#include "app/Accelerators.h"
#include "objects/ObjectKinds.h"

const char* const DisableWorkspaceGraphicsText = "&Disable Workspace Graphics";
const char* const EnableWorkspaceGraphicsText = "&Enable Workspace Graphics";

namespace {

TMenuItem FileMenu() {
  return Popup("&File", {MenuItem("&New", 101), MenuItem("New from Sa&mple...", cmNewFromSample),
                         MenuItem("&Open...", 102), MenuItem("Open Rec&ent", cmOpenRecent), MenuItem("&Save", 103),
                         MenuItem("Save &as...", 104), MenuItem("&Close", cmClose), MenuSeparator(),
                         MenuItem("&Print...", 105), MenuItem("Print Pre&view...", 106),
                         MenuItem("P&rinter setup...", 107), MenuSeparator(), MenuItem("E&xit", 108)});
}

TMenuItem EditMenu() {
  return Popup("&Edit",
               {MenuItem("&Undo", 280), MenuItem("Re&do", cmRedo), MenuItem("&Mark", 281), MenuItem("&Revert", 282),
                MenuSeparator(), MenuItem("&Cut", 201), MenuItem("C&opy", 202), MenuItem("&Paste", 203),
                MenuItem("Paste &Link", 205), MenuItem("Paste &With Position", 204), MenuItem("&Insert Object", 206),
                MenuSeparator(),
                Popup("Paste &Alignment", {MenuItem("&Left Side", 220), MenuItem("&Right Side", 221),
                                           MenuItem("&Top", 222), MenuItem("&Bottom", 223)}),
                Popup("Paste &Size", {MenuItem("&Width", 230), MenuItem("&Height", 231), MenuItem("&Both", 232)}),
                MenuSeparator(), MenuItem("Select &All", cmSelectAll)});
}

TMenuItem LayoutMenu() {
  return Popup("&Layout",
               {MenuItem("&Define Grid", 250), MenuItem("Show &Grid", 251), MenuItem("&Snapping", 252), MenuSeparator(),
                MenuItem("Show &Rulers", 240), MenuSeparator(), MenuItem("&Lock All Object Positions", 260),
                MenuItem("&Unlock All Object Positions", 261), MenuSeparator(), MenuItem("Zoom &In", cmZoomIn),
                MenuItem("Zoom &Out", cmZoomOut), MenuItem("&Actual Size", cmZoomActualSize), MenuSeparator(),
                Popup("Align &Objects",
                      {MenuItem("&Left Edges", cmAlignObjectsLeft), MenuItem("&Centres", cmAlignObjectsCentres),
                       MenuItem("&Right Edges", cmAlignObjectsRight), MenuItem("&Top Edges", cmAlignObjectsTop),
                       MenuItem("&Middles", cmAlignObjectsMiddles), MenuItem("&Bottom Edges", cmAlignObjectsBottom),
                       MenuSeparator(), MenuItem("Distribute &Across", cmDistributeAcross),
                       MenuItem("Distribute &Down", cmDistributeDown)})});
}

// Kinds that came after the menu was laid out add their items after the clipboard text field.
TMenuItem ObjectsMenu() {
  std::vector<TMenuItem> items{
      MenuItem("&Text", 301),
      MenuItem("&Bitmap", 302),
      MenuItem("Metafil&e", 370),
      MenuItem("&OLE Object", 206),
      Popup("&Graphic", {MenuItem("&Square", 315), MenuItem("&Rectangle", 310), MenuItem("R&ounded Rectangle", 316),
                         MenuItem("&Circle", 311), MenuItem("&Ellipse", 312)}),
      MenuItem("&Serial #", 303),
      MenuItem("D&ate Field", 308),
      MenuItem("Ti&me Field", 309),
      MenuItem("&Import Field", 304),
      MenuItem("I&nput Field", 338),
      MenuItem("&Clipboard Text Field", 331)};
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.MenuText) items.push_back(MenuItem(kind.MenuText, kind.AddCommand));
  for (TMenuItem item : {MenuSeparator(), MenuItem("Modify &Properties", 305),
                         MenuItem("(Also Right Mouse Button)", 307), MenuSeparator(), MenuItem("&Delete Object", 306)})
    items.push_back(item);
  return Popup("&Objects", std::move(items));
}

TMenuItem LabelsMenu() {
  return Popup("La&bels", {MenuItem("&Select Label Type", 401), MenuItem("&Add Label Definition", 402),
                           MenuItem("&Modify Label Definition", 403), MenuItem("&Delete Label Definition", 404),
                           MenuSeparator(), MenuItem("&Calibrate Printer...", 405)});
}

TMenuItem WindowMenu() {
  return Popup("&Window", {MenuItem("&Cascade", 801), MenuItem("&Tile", 802), MenuItem("Tile &on Top", 804),
                           MenuItem("Arrange &Icons", 803)});
}

TMenuItem HelpMenu() {
  return Popup("&Help", {MenuItem("&Index", 901), MenuItem("&Using help", 905), MenuSeparator(),
                         MenuItem("&About...", 999), MenuSeparator(), MenuItem(DisableWorkspaceGraphicsText, 956)});
}

// Each item names its key after a tab, from the accelerator table itself.
void ShowKeys(std::vector<TMenuItem>& items) {
  for (TMenuItem& item : items) {
    ShowKeys(item.Items);
    const QString key = item.IsPopup() ? QString() : AcceleratorText(item.Command);
    if (!key.isEmpty()) item.Text += '\t' + key;
  }
}

TMenuResource MakeMainMenu() {
  TMenuResource menu{100,
                     {FileMenu(), EditMenu(), LayoutMenu(), ObjectsMenu(), LabelsMenu(), WindowMenu(), HelpMenu()}};
  ShowKeys(menu.Items);
  return menu;
}

}  // namespace

const TMenuResource& MainMenu() {
  static const TMenuResource menu = MakeMainMenu();
  return menu;
}
