/*
 * Builds menu 100 as a tree of data, with pop-ups that hold items and further pop-ups. Each
 * top-level pop-up comes from its own function; MakeMainMenu joins them in the order of
 * TMainPopup, and ShowKeys then walks the whole tree to add the accelerator texts. MainMenu does
 * this on its first call and hands out the same tree from then on. QT_TRANSLATE_NOOP marks a text
 * for translation in the context "Menu" and leaves it in the source language at that spot.
 */
#include "app/MainMenu.h"

#include "app/Accelerators.h"
#include "objects/ObjectKinds.h"

// A const pointer at namespace scope is local to its source file by default. The extern
// declarations in the header give these two external linkage, so the header must stay included
// above them.
const char* const DisableWorkspaceGraphicsText = QT_TRANSLATE_NOOP("Menu", "&Disable Workspace Graphics");
const char* const EnableWorkspaceGraphicsText = QT_TRANSLATE_NOOP("Menu", "&Enable Workspace Graphics");

namespace {

// Literal numbers and cm constants are the same sort of command number, and the number is what
// ShowKeys looks the key up by. Open Recent is an ordinary item here, not a pop-up; its list is
// not part of this tree.
TMenuItem FileMenu() {
  return Popup(
      QT_TRANSLATE_NOOP("Menu", "&File"),
      {MenuItem(QT_TRANSLATE_NOOP("Menu", "&New"), 101),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "New from Sa&mple..."), cmNewFromSample),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Open..."), 102),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Open Rec&ent"), cmOpenRecent),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Save"), 103), MenuItem(QT_TRANSLATE_NOOP("Menu", "Save &as..."), 104),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Close"), cmClose), MenuSeparator(),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Print..."), 105),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Print Pre&view..."), 106),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Expor&t..."), cmExport),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "P&rinter setup..."), 107), MenuSeparator(),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "E&xit"), 108)});
}

// Insert Object carries 206, the same command as OLE Object in the Objects pop-up, so a change of
// that number has to be made in both places. The two nested pop-ups become levels of the tree that
// ShowKeys reaches by recursion.
TMenuItem EditMenu() {
  return Popup(
      QT_TRANSLATE_NOOP("Menu", "&Edit"),
      {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Undo"), 280), MenuItem(QT_TRANSLATE_NOOP("Menu", "Re&do"), cmRedo),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Mark"), 281), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Revert"), 282),
       MenuSeparator(), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Cut"), 201),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "C&opy"), 202), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Paste"), 203),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Paste &Link"), 205),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Paste &With Position"), 204),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Insert Object"), 206), MenuSeparator(),
       Popup(QT_TRANSLATE_NOOP("Menu", "Paste &Alignment"),
             {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Left Side"), 220),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Right Side"), 221), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Top"), 222),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Bottom"), 223)}),
       Popup(QT_TRANSLATE_NOOP("Menu", "Paste &Size"),
             {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Width"), 230), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Height"), 231),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Both"), 232)}),
       MenuSeparator(), MenuItem(QT_TRANSLATE_NOOP("Menu", "Select &All"), cmSelectAll)});
}

// The align and distribute commands sit one level down in a nested pop-up, so code that looks for
// them among the direct items of this pop-up will not find them.
TMenuItem LayoutMenu() {
  return Popup(
      QT_TRANSLATE_NOOP("Menu", "&Layout"),
      {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Define Grid"), 250), MenuItem(QT_TRANSLATE_NOOP("Menu", "Show &Grid"), 251),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Snapping"), 252), MenuSeparator(),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Show &Rulers"), 240), MenuSeparator(),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Lock All Object Positions"), 260),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Unlock All Object Positions"), 261), MenuSeparator(),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Zoom &In"), cmZoomIn),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), cmZoomOut),
       MenuItem(QT_TRANSLATE_NOOP("Menu", "&Actual Size"), cmZoomActualSize), MenuSeparator(),
       Popup(QT_TRANSLATE_NOOP("Menu", "Align &Objects"),
             {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Left Edges"), cmAlignObjectsLeft),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Centres"), cmAlignObjectsCentres),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Right Edges"), cmAlignObjectsRight),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Top Edges"), cmAlignObjectsTop),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Middles"), cmAlignObjectsMiddles),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "&Bottom Edges"), cmAlignObjectsBottom), MenuSeparator(),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "Distribute &Across"), cmDistributeAcross),
              MenuItem(QT_TRANSLATE_NOOP("Menu", "Distribute &Down"), cmDistributeDown)})});
}

// Kinds that came after the menu was laid out add their items after the clipboard text field.
TMenuItem ObjectsMenu() {
  // A vector rather than one braced list as in the other pop-ups, because the middle part depends
  // on ObjectKinds() and is known only at run time.
  std::vector<TMenuItem> items{
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&Text"), 301),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&Bitmap"), 302),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "Metafil&e"), 370),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&OLE Object"), 206),
      Popup(
          QT_TRANSLATE_NOOP("Menu", "&Graphic"),
          {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Square"), 315), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Rectangle"), 310),
           MenuItem(QT_TRANSLATE_NOOP("Menu", "R&ounded Rectangle"), 316),
           MenuItem(QT_TRANSLATE_NOOP("Menu", "&Circle"), 311), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Ellipse"), 312)}),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&Serial #"), 303),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "D&ate Field"), 308),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "Ti&me Field"), 309),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&Import Field"), 304),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "I&nput Field"), 338),
      MenuItem(QT_TRANSLATE_NOOP("Menu", "&Clipboard Text Field"), 331)};
  // A kind with a null MenuText adds no item. One that is listed by hand above must therefore
  // leave MenuText null, or it would show up twice. The items appear in the order of
  // ObjectKinds().
  for (const TObjectKind& kind : ObjectKinds())
    if (kind.MenuText) items.push_back(MenuItem(kind.MenuText, kind.AddCommand));
  // These go in after the loop so that they stay at the end however many kinds add an item.
  for (TMenuItem item : {MenuSeparator(), MenuItem(QT_TRANSLATE_NOOP("Menu", "Modify &Properties"), 305),
                         MenuItem(QT_TRANSLATE_NOOP("Menu", "(Also Right Mouse Button)"), 307), MenuSeparator(),
                         MenuItem(QT_TRANSLATE_NOOP("Menu", "&Delete Object"), 306)})
    items.push_back(item);
  return Popup(QT_TRANSLATE_NOOP("Menu", "&Objects"), std::move(items));
}

TMenuItem LabelsMenu() {
  return Popup(QT_TRANSLATE_NOOP("Menu", "La&bels"),
               {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Select Label Type"), 401),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "&Add Label Definition"), 402),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "&Modify Label Definition"), 403),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "&Delete Label Definition"), 404),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Label &Printer Feed..."), cmLabelPrinterFeed), MenuSeparator(),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "&Calibrate Printer..."), 405)});
}

// The numbers do not follow the order on the menu: Tile on Top is 804 but stands before Arrange
// Icons, 803. Position and command number must not be derived from each other.
TMenuItem WindowMenu() {
  return Popup(QT_TRANSLATE_NOOP("Menu", "&Window"),
               {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Cascade"), 801), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Tile"), 802),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Tile &on Top"), 804),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Arrange &Icons"), 803)});
}

// Item 956 uses the shared constant rather than a literal of its own, so its first text is exactly
// one of the two that the header offers for switching it.
TMenuItem HelpMenu() {
  return Popup(
      QT_TRANSLATE_NOOP("Menu", "&Help"),
      {MenuItem(QT_TRANSLATE_NOOP("Menu", "&Index"), 901), MenuItem(QT_TRANSLATE_NOOP("Menu", "&Using help"), 905),
       MenuSeparator(), MenuItem(QT_TRANSLATE_NOOP("Menu", "&About..."), 999), MenuSeparator(),
       MenuItem(DisableWorkspaceGraphicsText, 956)});
}

// Each item names its key after a tab, from the accelerator table itself.
void ShowKeys(std::vector<TMenuItem>& items) {
  for (TMenuItem& item : items) {
    // Goes down into nested pop-ups first; for a plain item Items is empty and the call returns at
    // once.
    ShowKeys(item.Items);
    // A pop-up opens a submenu and has no key of its own, so its command is not looked up.
    const QString key = item.IsPopup() ? QString() : AcceleratorText(item.Command);
    // Menus show what follows the tab in the shortcut column. The text is changed in place, so a
    // second pass over the same tree would add every key again.
    if (!key.isEmpty()) item.Text += '\t' + key;
  }
}

TMenuResource MakeMainMenu() {
  // The order must match TMainPopup, since the pop-ups are addressed by position: LabelsMenu() is
  // fifth because LabelsPopup is 4. A new pop-up needs its enumerator at the same place.
  TMenuResource menu{100,
                     {FileMenu(), EditMenu(), LayoutMenu(), ObjectsMenu(), LabelsMenu(), WindowMenu(), HelpMenu()}};
  ShowKeys(menu.Items);
  return menu;
}

}  // namespace

const TMenuResource& MainMenu() {
  // Built at the first call, which keeps it clear of the initialization order of globals in other
  // source files. ObjectKinds() and the accelerator table are read just that once, so later
  // changes to them do not reach the menu. The reference stays valid until the program ends.
  static const TMenuResource menu = MakeMainMenu();
  return menu;
}
