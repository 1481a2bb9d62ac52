"""The window as a screen reader and a keyboard on a real X display meet it.

Run inside a D-Bus session of its own (dbus-run-session), it starts a virtual X server on a free
display and on it the window with accessibility on, in a temporary working folder holding the settings file, and reads
it through the accessibility tree (AT-SPI): the five dimension boxes must be found by their names,
each holding its own start value. It then types "0,5" into S with the X keyboard, as a Russian user
types half a millimetre, presses Calculate through the tree and reads the report: the comma must have
become the point and the mass be that of a 0.5 mm sheet, not of 5 mm. Last it opens the parameters
window from the development picture's menu, with the mouse and the keys, and finds each of its
controls by the name a screen reader says.

    accessibility_tree.py <window executable> <settings file>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

START_VALUES = {"Dv": "200", "H": "290", "L1": "300", "L2": "400", "S": "0.5"}
PARAMETERS_TITLE = "Развертка с параметрами"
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

        pictures = [node for node in nodes(app) if node.getRole() == pyatspi.ROLE_FILLER
                    and node.getState().contains(pyatspi.STATE_SHOWING) and node.description]
        if len(pictures) != 1 or "DXF" not in pictures[0].description:
            sys.exit("the shown development picture does not describe its menu: "
                     f"{[node.description for node in pictures]}")

        # A right click on the picture, and the menu's first entry; once more should a loaded machine
        # have taken the keys before the menu.
        box = pictures[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

        def parameters_window():
            return next((node for node in app if node is not None and node.name == PARAMETERS_TITLE), None)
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
    finally:
        process.terminate()
        process.wait(timeout=30)
        shutil.rmtree(folder)
        server.terminate()
        server.wait(timeout=30)


main()
