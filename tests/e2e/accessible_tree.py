#!/usr/bin/python3
"""Reads a running program's windows the way a screen reader does, over AT-SPI.

accessible_tree.py tree <application> <window>
    prints one line per control of the window, depth first:
    "<role>|<name>|<states>", the states among checkable, checked, focusable,
    pressed and selected, in that order and joined by commas.
accessible_tree.py press <application> <window> <control name>
    runs the first action of the named control (its press).
accessible_tree.py focused <application> <window>
    prints the name of the control that has the keyboard focus.
accessible_tree.py unnamed <application>
    prints "<window>|<role>" for every control without a name on the
    windows of the application that are shown; nothing when all are named.

Exits 1 when the application, the window or the control is not there (yet),
so that a caller can retry.
"""
import sys

import pyatspi

STATES = (
    ("checkable", pyatspi.STATE_CHECKABLE),
    ("checked", pyatspi.STATE_CHECKED),
    ("focusable", pyatspi.STATE_FOCUSABLE),
    ("pressed", pyatspi.STATE_PRESSED),
    ("selected", pyatspi.STATE_SELECTED),
)


def find_window(application, window):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != application:
            continue
        for top in app:
            if top is not None and top.name == window:
                return top
    return None


# What a user works with or reads; panels, fillers and scroll bars are not
# looked at.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box",
    "text", "entry", "list", "tree", "table", "page tab", "progress bar",
    "slider", "spin button", "label", "list item",
}


def find_application(application):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == application:
            return app
    return None


def controls(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from controls(child)


def line(node):
    states = node.getState()
    shown = [name for name, state in STATES if states.contains(state)]
    return "%s|%s|%s" % (node.getRoleName(), node.name, ",".join(shown))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "unnamed":
        app = find_application(argv[2])
        if app is None:
            return 1
        for top in app:
            if top is None or not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for node in controls(top):
                if node.getRoleName() in NAMED_ROLES and not node.name.strip():
                    print("%s|%s" % (top.name, node.getRoleName()))
        return 0
    command, application, window = argv[1:4]
    top = find_window(application, window)
    if top is None:
        print("no window %r of %r" % (window, application), file=sys.stderr)
        return 1
    if command == "tree":
        for node in controls(top):
            print(line(node))
        return 0
    if command == "focused":
        for node in controls(top):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.name)
                return 0
        return 1
    if command == "press" and len(argv) == 5:
        for node in controls(top):
            if node.name == argv[4]:
                node.queryAction().doAction(0)
                return 0
        print("no control %r" % argv[4], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
