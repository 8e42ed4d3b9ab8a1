#!/usr/bin/python3
# Reads the running designer's accessibility tree through AT-SPI, as a screen reader does, and
# fails when a menu item, button or other control has no name, or when the label canvas does not
# offer its objects (each with its kind, and its text where it has one).
import sys
import time

import pyatspi

NAMED = {"menu item", "push button", "text", "check box", "radio button", "combo box", "list", "page tab"}


def find_app(name):
    for _ in range(60):
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name and name in app.name.lower():
                return app
        time.sleep(0.5)
    return None


def walk(node, found, depth=0):
    role = node.getRoleName()
    found.setdefault(role, []).append(node)
    if depth < 40:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, found, depth + 1)


def main():
    app = find_app("tagwright")
    if app is None:
        print("atspi: the program did not appear on the accessibility bus")
        return 1
    found = {}
    walk(app, found)
    problems = []
    for role in NAMED:
        for node in found.get(role, []):
            if not node.name.strip():
                problems.append("a %s without a name (in %s)" % (role, node.parent.getRoleName()))
    canvases = found.get("canvas", [])
    objects = [canvas.getChildAtIndex(i) for canvas in canvases for i in range(canvas.childCount)]
    if not objects:
        problems.append("the label canvas offers no objects")
    texts = [o.name for o in objects if o.name.startswith("Text Object: ")]
    if not texts:
        problems.append("no text object is named with its text")
    print("atspi: %d menu items, %d buttons, %d canvas objects: %s" % (
        len(found.get("menu item", [])), len(found.get("push button", [])), len(objects),
        "; ".join(o.name for o in objects)))
    for problem in problems:
        print("atspi: " + problem)
    return 1 if problems else 0


sys.exit(main())
