"""The window as a screen reader and a keyboard on a real X display meet it.

Run inside a D-Bus session of its own (dbus-run-session), it starts a virtual X server on a free
display and on it the window with accessibility on, in a temporary working folder holding the settings file, and reads
it through the accessibility tree (AT-SPI): the five dimension boxes must be found by their names,
each holding its own start value. It then types "0,5" into S with the X keyboard, as a Russian user
types half a millimetre, presses Calculate through the tree and reads the report: the comma must have
become the point and the mass be that of a 0.5 mm sheet, not of 5 mm. The pictures must be named
pictures, the development's offering its menu as an action; the menu must open by the keyboard alone
(Shift+F10 and the Menu key) with each of its entries reached. Last it opens the parameters window
from that menu and finds each of its controls by the name a screen reader says, goes through them with
Tab and out of the table of bend lines, and types a value the window refuses, which must appear as an
alert beside its field.

    accessibility_tree.py <window executable> <settings file>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

START_VALUES = {"Dv": "200", "H": "290", "L1": "300", "L2": "400", "S": "0.5"}
PARAMETERS_TITLE = "Развертка с параметрами — "
MENU_ENTRIES = ["Развертка с параметрами…", "Сохранить развертку в DXF…", "Сохранить развертку в SVG…",
                "Сохранить шаблон 1:1 в PDF…", "Сохранить координаты в CSV…"]
# The parameters window's controls by name, with the role each is read as.
PARAMETERS_CONTROLS = {
    "Число делений": pyatspi.ROLE_SPIN_BUTTON,
    "Смещение по L2, мм": pyatspi.ROLE_TEXT,
    "Смещение по L1, мм": pyatspi.ROLE_TEXT,
    "Шов": pyatspi.ROLE_COMBO_BOX,
    "Число частей": pyatspi.ROLE_COMBO_BOX,
    "Точная развертка": pyatspi.ROLE_CHECK_BOX,
    "Припуск на шов, мм": pyatspi.ROLE_TEXT,
    "Припуск второй кромки шва, мм": pyatspi.ROLE_TEXT,
    "Припуск круглого конца, мм": pyatspi.ROLE_TEXT,
    "Припуск прямоугольного конца, мм": pyatspi.ROLE_TEXT,
    "Лист, мм": pyatspi.ROLE_TEXT,
    "Формат бумаги": pyatspi.ROLE_COMBO_BOX,
    "Линии гиба": pyatspi.ROLE_TABLE,
    "Сохранить DXF…": pyatspi.ROLE_PUSH_BUTTON,
    "Сохранить SVG…": pyatspi.ROLE_PUSH_BUTTON,
    "Сохранить PDF…": pyatspi.ROLE_PUSH_BUTTON,
    "Сохранить CSV…": pyatspi.ROLE_PUSH_BUTTON,
}
# The steel mass of the start transition's development at S = 0.5 mm; 5 mm would give ten times it.
STEEL_MASS_AT_HALF_MM = "стальная - 1.210"


def wait_for(what, condition, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


# A virtual X server on a display no other one holds: the server itself picks it and tells it.
def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    return server


def main():
    window, settings = sys.argv[1:3]
    server = start_x_server()
    folder = tempfile.mkdtemp()
    shutil.copy(settings, os.path.join(folder, "Fyr_ini.txt"))
    # The parameters window keeps its values in the user's settings: here in the folder's own.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=os.path.join(folder, "config"))
    process = subprocess.Popen([window], cwd=folder, env=env)
    try:
        app = wait_for("the window in the accessibility tree",
                       lambda: application(os.path.basename(window)))
        entries = wait_for("the edit boxes", lambda: [
            node for node in nodes(app) if node.getRole() == pyatspi.ROLE_TEXT])

        named = {node.name: text_of(node) for node in entries}
        if named != START_VALUES:
            sys.exit(f"edit boxes by name and text: {named}, expected {START_VALUES}")

        # S starts as "0.5": another value first, so that keys that never arrive cannot pass.
        s_box = next(node for node in entries if node.name == "S")
        s_box.queryEditableText().setTextContents("2")
        if not s_box.queryComponent().grabFocus():
            sys.exit("S does not take the focus")
        wait_for("the focus in S", lambda: s_box.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "type", "--delay", "50", "0,5"], check=True)
        typed = wait_for("the typed text", lambda: text_of(s_box) if text_of(s_box).endswith("5")
                         else None)
        if typed != "0.5":
            sys.exit(f'"0,5" typed into S shows "{typed}"')

        calculate = next(node for node in nodes(app) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                         and node.name == "Рассчитать развертку")
        calculate.queryAction().doAction(0)
        report = wait_for("the report", lambda: [
            node.name for node in nodes(app)
            if node.getRole() == pyatspi.ROLE_LABEL and "стальная" in node.name])
        if not any(STEEL_MASS_AT_HALF_MM in text for text in report):
            sys.exit(f"the report does not give the mass of a 0.5 mm sheet: {report}")

        pictures = [node for node in nodes(app) if node.getRole() == pyatspi.ROLE_IMAGE
                    and node.getState().contains(pyatspi.STATE_SHOWING)]
        names = sorted(node.name for node in pictures)
        if names != ["Переход", "Развертка"]:
            sys.exit(f"the shown pictures are not named as they show: {names}")
        pictures = [node for node in pictures if node.name == "Развертка"]
        if "DXF" not in pictures[0].description:
            sys.exit(f"the development picture does not describe its menu: {pictures[0].description}")
        action = pictures[0].queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
        if not any("menu" in name.lower() for name in actions):
            sys.exit(f"the development picture offers no menu action: {actions}")

        # The menu by the keyboard alone: each entry reached by the arrow keys, in the order shown. The
        # keys go to the window, as a window manager would give them to the active window.
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                 check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)
        # A menu is no child of the application in the tree: a screen reader meets its entries as each
        # takes the focus, and so does the test.
        menu_focus = []

        def focus_changed(event):
            if event.detail1 == 1 and event.source is not None \
                    and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                menu_focus.append(event.source.name)
        pyatspi.Registry.registerEventListener(focus_changed, "object:state-changed:focused",
                                               "object:state-changed:selected")

        def pump(seconds):
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                while GLib.MainContext.default().iteration(False):
                    pass
                time.sleep(0.05)
        for keys in (["shift+F10"], ["Menu"]):
            menu_focus.clear()
            subprocess.run(["xdotool", "key"] + keys, check=True)
            pump(1)
            for _ in MENU_ENTRIES:
                subprocess.run(["xdotool", "key", "Down"], check=True)
                pump(0.4)
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            pump(0.5)
            reached = list(dict.fromkeys(menu_focus))
            if sorted(reached) != sorted(MENU_ENTRIES):
                sys.exit(f"the menu opened by {keys[0]} reached by the keys {reached}, "
                         f"expected {MENU_ENTRIES}")
        pyatspi.Registry.deregisterEventListener(focus_changed, "object:state-changed:focused",
                                                 "object:state-changed:selected")

        # A right click on the picture, and the menu's first entry; once more should a loaded machine
        # have taken the keys before the menu.
        box = pictures[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

        def parameters_window():
            return next((node for node in app if node is not None
                         and node.name.startswith(PARAMETERS_TITLE)), None)
        for attempt in range(3):
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                            str(box.y + box.height // 2), "click", "3"], check=True)
            time.sleep(1 + attempt)
            subprocess.run(["xdotool", "key", "--delay", "100", "Down", "Return"], check=True)
            deadline = time.monotonic() + 5
            while not parameters_window() and time.monotonic() < deadline:
                time.sleep(0.1)
            if parameters_window():
                break
            subprocess.run(["xdotool", "key", "Escape"], check=True)
        dialog = wait_for("the parameters window", parameters_window)
        # Each control by its role and its name, or the label it is labelled by: a screen reader
        # names a list by its label, as the toolkit gives a list's current choice as its name.
        def names_of(node):
            names = {node.name}
            for relation in node.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    names |= {relation.getTarget(i).name for i in range(relation.getNTargets())}
            return names

        def missing():
            found = {(name, node.getRole()) for node in nodes(dialog) for name in names_of(node)}
            return [name for name, role in PARAMETERS_CONTROLS.items() if (name, role) not in found]
        deadline = time.monotonic() + 30
        while missing() and time.monotonic() < deadline:
            time.sleep(0.2)
        if missing():
            sys.exit(f"the parameters window lacks, or reads in another role, the controls {missing()}")

        # The control with the focus; a table's cell keeps its focused state after the table has lost
        # the focus, so a cell counts only where no control has it.
        def focused():
            found = [node for node in nodes(dialog) if node.getState().contains(pyatspi.STATE_FOCUSED)]
            controls = [node for node in found if node.getRole() != pyatspi.ROLE_TABLE_CELL]
            return (controls or found or [None])[0]

        # Tab goes through the controls, into the table of bend lines and out of it to the 3-D view.
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", PARAMETERS_TITLE],
                                 check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)
        visited = []
        for _ in range(40):
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            time.sleep(0.15)
            node = focused()
            visited.append((node.getRole(), node.name) if node else (None, None))
        in_table = [i for i, (role, _) in enumerate(visited)
                    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL)]
        names = [name for _, name in visited]
        if not in_table or "Вид изделия" not in names[in_table[0]:] or "Сохранить DXF…" not in names \
                or (None, None) in visited:
            sys.exit(f"Tab went through {visited}")

        # A value that does not read is refused beside its field, as an alert a screen reader reads out.
        offset = next(node for node in nodes(dialog) if node.getRole() == pyatspi.ROLE_TEXT
                      and node.name == "Смещение по L2, мм")
        if "пустое поле" not in offset.description:
            sys.exit(f"the offset field is described as {offset.description!r}")
        offset.queryEditableText().setTextContents("abc")

        def alert():
            return next((node for node in nodes(dialog) if node.getRole() == pyatspi.ROLE_ALERT
                         and node.getState().contains(pyatspi.STATE_SHOWING)
                         and "введите число" in node.description), None)
        refused = wait_for("the refusal told as an alert", alert)
        if refused.name != "Смещение по L2, мм — ошибка":
            sys.exit(f"the refusal's alert is named {refused.name!r}")
    finally:
        process.terminate()
        process.wait(timeout=30)
        shutil.rmtree(folder)
        server.terminate()
        server.wait(timeout=30)


main()
