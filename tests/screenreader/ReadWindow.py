"""Reads the editor's window as a screen reader does, over AT-SPI, and checks that every control
says what it is for: vdhpromo's window must be on the accessibility bus already.

Usage: ReadWindow.py FIRST_NAME SECOND_NAME THIRD_NAME FOURTH_NAME GOLD
Waits for the window to show the first character's name, then checks the table below; prints
the tree it read when something is missing and exits 1."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WAIT_SECONDS = 120


def Walk(node, depth=0):
    """Each accessible object below node as (depth, role, name, names of what labels it)."""
    labels = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                labels.append(relation.get_target(i).get_name())
    yield depth, node.get_role_name(), node.get_name(), labels
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from Walk(child, depth + 1)


def Editor():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "vdhpromo":
            return app
    return None


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    names, gold = sys.argv[1:5], sys.argv[5]
    # What must be there: (role, what a screen reader says). A list says the label that names it.
    wanted = [
        ("push button", "Load HDR File"),
        ("combo box", "Promotion to modify"),
        ("push button", "Select Promotion"),
        ("text", "New party gold"),
        ("label", "Current party gold: " + gold),
        ("push button", "Save HDR File"),
    ]
    for name in names:
        wanted += [("panel", name), ("combo box", name + ": quest"), ("text", name + ": new experience")]

    deadline = time.monotonic() + WAIT_SECONDS
    tree = []
    while time.monotonic() < deadline:
        app = Editor()
        tree = list(Walk(app)) if app is not None else []
        if any(role == "panel" and name == names[0] for _, role, name, _ in tree):
            break
        time.sleep(0.5)

    said = set()
    for _, role, name, labels in tree:
        said.add((role, name))
        for label in labels:
            said.add((role, label))
    missing = [entry for entry in wanted if entry not in said]
    for role, name in missing:
        print(f"ReadWindow: no {role} says \"{name}\"")
    if missing and not tree:
        print("ReadWindow: no window of vdhpromo on the accessibility bus")
    elif missing:
        print("ReadWindow: what the screen reader found:")
        for depth, role, name, labels in tree:
            by = f"  (labelled by {', '.join(repr(label) for label in labels)})" if labels else ""
            print(f"{'  ' * depth}{role} {name!r}{by}")
        sys.exit(1)
    print(f"ReadWindow: {len(wanted)} controls say what they are for")


if __name__ == "__main__":
    main()
