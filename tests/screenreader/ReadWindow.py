"""Reads the editor's window as a screen reader does, over AT-SPI, and checks that every control
says what it is for: vdhpromo's window must be on the accessibility bus already.

Usage: ReadWindow.py [--translations FILE.ts] FIRST_NAME SECOND_NAME THIRD_NAME FOURTH_NAME GOLD
Waits for the window to show the first character's name, then checks the table below, in the
language of the translation file where one is given; prints the tree it read when something is
missing and exits 1."""
import sys
import time
import xml.etree.ElementTree as ET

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


def Translations(path):
    """The finished translations of a Qt Linguist file, by source text."""
    found = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") is None and translation.text:
            found.setdefault(message.findtext("source"), translation.text)
    return found


def main():
    arguments = sys.argv[1:]
    said_as = {}
    translations = None
    if arguments[:1] == ["--translations"] and len(arguments) > 1:
        translations = arguments[1]
        said_as = Translations(translations)
        arguments = arguments[2:]
    if len(arguments) != 5:
        sys.exit(__doc__)
    names, gold = arguments[:4], arguments[4]

    def T(text):
        return said_as.get(text, text) if said_as else text

    # What must be there: (role, what a screen reader says). A list says the label that names it.
    wanted = [
        ("push button", T("Load HDR File")),
        ("combo box", T("Promotion to modify")),
        ("push button", T("Select Promotion")),
        ("text", T("New party gold")),
        ("label", T("Current party gold: %1").replace("%1", gold)),
        ("push button", T("Save HDR File")),
    ]
    for name in names:
        wanted += [
            ("panel", name),
            ("combo box", T("%1: quest").replace("%1", name)),
            ("text", T("%1: new experience").replace("%1", name)),
        ]
    if said_as:
        untranslated = [text for _, text in wanted if text in ("Load HDR File", "Save HDR File")]
        if untranslated:
            sys.exit(f"ReadWindow: {translations} has no translation of {untranslated}")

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
