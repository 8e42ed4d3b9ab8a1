/*
 * Puts together the pop-up menus of the label objects from shared groups of items and finds them
 * by menu id. Small functions return lists of items, Join strings them together and Resource wraps
 * the result for the map in Menus. A command number has its meaning only together with the kind of
 * object: 3001 is Original Aspect Ratio for a picture but Border Width for a shape.
 */
#include "objects/ObjectMenus.h"

#include <map>

namespace {

using TItems = std::vector<TMenuItem>;

// Keeps the order of the parts. An empty part adds nothing, so a caller can pass a list that may
// have no items.
TItems Join(std::initializer_list<TItems> parts) {
  TItems all;
  for (const TItems& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Uses four numbers in a row: first 8101 gives 8101 for the whole label up to 8104 for a quarter.
// The three numbers after first must therefore be free.
TMenuItem Fractions(const QString& text, int first) {
  return Popup(text, {MenuItem(QT_TRANSLATE_NOOP("Menu", "1/1 Label"), first),
                      MenuItem(QT_TRANSLATE_NOOP("Menu", "1/2 Label"), first + 1),
                      MenuItem(QT_TRANSLATE_NOOP("Menu", "1/3 Label"), first + 2),
                      MenuItem(QT_TRANSLATE_NOOP("Menu", "1/4 Label"), first + 3)});
}

TItems AutoSize() { return {Fractions("AutoSize Width", 8001), Fractions("AutoSize Height", 8101)}; }

TItems Alignment() {
  return {Popup(QT_TRANSLATE_NOOP("Menu", "Align Horizontally"),
                {MenuItem(QT_TRANSLATE_NOOP("Menu", "Left"), 7001), MenuItem(QT_TRANSLATE_NOOP("Menu", "Centre"), 7002),
                 MenuItem(QT_TRANSLATE_NOOP("Menu", "Right"), 7003)}),
          Popup(QT_TRANSLATE_NOOP("Menu", "Align Vertically"),
                {MenuItem(QT_TRANSLATE_NOOP("Menu", "Top"), 7101), MenuItem(QT_TRANSLATE_NOOP("Menu", "Centre"), 7102),
                 MenuItem(QT_TRANSLATE_NOOP("Menu", "Bottom"), 7103)})};
}

TItems Stacking() {
  return {MenuSeparator(), MenuItem(QT_TRANSLATE_NOOP("Menu", "Bring to Front"), 9000),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "Send To Back"), 9001), MenuSeparator(),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "Lock Object Position"), 9500)};
}

// What every kind offers after its own items.
TItems Common() { return Join({{MenuSeparator()}, AutoSize(), Alignment(), Stacking()}); }

TItems Justification() {
  return {MenuItem(QT_TRANSLATE_NOOP("Menu", "Left Aligned"), 1002),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "Centred"), 1003),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "Right Aligned"), 1004)};
}

TItems Orientation() {
  return {MenuItem(QT_TRANSLATE_NOOP("Menu", "0 Degrees"), 1101),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "90 Degrees"), 1102),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "180 Degrees"), 1103),
          MenuItem(QT_TRANSLATE_NOOP("Menu", "270 Degrees"), 1104)};
}

// The text commands after the kind's first item; sizeFrame: "Size Frame to Hold Text" is offered.
TItems TextStyle(bool sizeFrame) {
  // The separator at the front divides these items from the kind's own. TextKind erases the first
  // element when there is no own item, so the separator has to stay first or a real command would
  // be lost.
  TItems items = Join({{MenuSeparator()},
                       Justification(),
                       {MenuSeparator()},
                       Orientation(),
                       {MenuSeparator()},
                       {MenuItem(QT_TRANSLATE_NOOP("Menu", "Change Font"), 1005),
                        MenuItem(QT_TRANSLATE_NOOP("Menu", "Shrink to Fit"), 1008)}});
  // The optional item belongs between Shrink to Fit and Text Color, which is why the rest is
  // appended after it and not joined above.
  if (sizeFrame) items.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Size Frame to Hold Text"), 8200));
  items.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Text Color"), 1006));
  items.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Background Color"), 1007));
  items.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Transparent Background"), 1009));
  return items;
}

// With an empty first text the command is not used. Menu 108 is made this way and opens directly
// with Left Aligned.
TItems TextKind(const QString& first, int command, bool sizeFrame) {
  TItems own;
  if (!first.isEmpty()) own.push_back(MenuItem(first, command));
  TItems style = TextStyle(sizeFrame);
  if (own.empty()) style.erase(style.begin());  // no leading separator
  return Join({own, style, Common()});
}

TItems Picture(bool bitmap) {
  TItems own;
  // Menus 102 and 103 differ in this item alone; a metafile object does not offer its original
  // size.
  if (bitmap) own.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Original Size"), 2001));
  own.push_back(MenuItem(QT_TRANSLATE_NOOP("Menu", "Original Aspect Ratio"), 3001));
  return Join({own, Common()});
}

// The numbers 1006, 1007 and 1009 are those of the text and background colours and the transparent
// background in the text menus, under names that suit a shape.
TItems Shape() {
  return Join({{MenuItem(QT_TRANSLATE_NOOP("Menu", "Border Color"), 1006),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Border Width"), 3001),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Fill Color"), 1007),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Transparent Fill"), 1009)},
               Common()});
}

// Does not use Common, because here alignment comes before sizing. The separator that ends the
// first list stands where Common would have put its own.
TItems Ole() {
  return Join({{MenuItem(QT_TRANSLATE_NOOP("Menu", "Activate Ole Object"), 9600),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Ole Server's Current Aspect Ratio"), 3001),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Ole Server's Current Size Specification"), 3002), MenuSeparator()},
               Alignment(),
               AutoSize(),
               Stacking()});
}

TItems Barcode() {
  return Join({{MenuItem(QT_TRANSLATE_NOOP("Menu", "Barcode Properties"), 1010), MenuSeparator(),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Change Font"), 1005),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Bar Color"), 1006),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Background Color"), 1007)},
               Common()});
}

TItems Line() {
  return Join({{MenuItem(QT_TRANSLATE_NOOP("Menu", "Line Properties"), 1011),
                MenuItem(QT_TRANSLATE_NOOP("Menu", "Line Color"), 1006)},
               Common()});
}

// The items hang below a single top-level pop-up, so code that shows the menu finds them one level
// down.
TMenuResource Resource(int id, TItems items) {
  return TMenuResource{id, {Popup(QT_TRANSLATE_NOOP("Menu", "Pop-up"), std::move(items))}};
}

const std::map<int, TMenuResource>& Menus() {
  // The lambda runs once, on the first call. The map is constant afterwards, so pointers to its
  // entries stay good while the program runs.
  static const std::map<int, TMenuResource> menus = [] {
    std::map<int, TMenuResource> m;
    // emplace keeps an entry that is already there, so a second menu added under the same id would
    // be dropped without notice.
    auto add = [&m](int id, TItems items) { m.emplace(id, Resource(id, std::move(items))); };
    // These ids have to agree with the MenuId values the objects set: 103 is MetaFileMenuId and
    // 114 is LineMenuId. A new kind with its own menu needs a number here that is not yet taken.
    add(101, TextKind("Change Text", 1001, true));
    add(102, Picture(true));
    add(103, Picture(false));
    add(104, TextKind("Define Import File and Field Number", 1001, true));
    add(105, TextKind("Change Date Style", 5001, false));
    add(106, TextKind("Change Time Style", 6001, false));
    add(107, TextKind("Change Serial Number Style", 6999, false));
    add(108, TextKind(QString(), 0, true));
    add(109, TextKind("Change Common Field Identifier", 1001, true));
    add(110, TextKind("Change Unique Field Identifier", 1001, true));
    add(111, Shape());
    add(112, Ole());
    add(113, Barcode());
    add(114, Line());
    return m;
  }();
  return menus;
}

}  // namespace

// Gives null for an id without a menu, such as 115, so the caller has to test the result. The menu
// still belongs to the table and must not be deleted.
const TMenuResource* FindObjectMenu(int id) {
  const auto& menus = Menus();
  const auto found = menus.find(id);
  return found == menus.end() ? nullptr : &found->second;
}
