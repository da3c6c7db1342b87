#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader hears while a user composes a playlist with the keys.

Runs the real program on an X display with the AT-SPI bus, presses the keys with xdotool and
listens as a screen reader does (pyatspi). After each key the last item announced as focused must
be the entry the key moved to, in the playlist; no other list may announce an item meanwhile (the
hidden list of the entries' folders, or the browser's lists refreshed behind the playlist). The
accessible tree must show the three lists the user sees and no other.

Usage: screen_reader_job.py PROGRAM   (inside dbus-run-session, with DISPLAY set)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PLAYLIST = "Список воспроизведения"
SHOWN_LISTS = {"Папки", "Файлы", PLAYLIST}

heard = []  # (event type, role, name, parent's name)


def hear(event):
    try:
        if "lyrantel" not in event.source.getApplication().name.lower():
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        source = event.source
        parent = source.parent.name if source.parent else ""
        heard.append((event.type, source.getRoleName(), source.name, parent))
    except Exception:  # an object gone while its event travelled
        pass


def pump(seconds, until=lambda: False):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    while context.pending():
        context.iteration(False)


def find(node, role, name):
    if node is None:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name)
        if found:
            return found
    return None


def lists_of(node, found):
    if node is None:
        return found
    if node.getRoleName() == "list" and node.parent.getRoleName() != "combo box":
        found.add(node.name)
    for child in node:
        lists_of(child, found)
    return found


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app and "lyrantel" in app.name.lower():
            return app
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="lyrantel-reader-")
    album = os.path.join(work, "music", "Album")
    os.makedirs(album)
    for name in ("01.mp3", "02.mp3", "03.mp3"):
        open(os.path.join(album, name), "wb").close()
    home = os.path.join(work, "home")
    os.makedirs(home)
    # The bus and the program keep their sockets here, not in a folder of the machine's.
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime

    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(0.5)
    for event in ("object:state-changed:focused", "object:state-changed:selected"):
        pyatspi.Registry.registerEventListener(hear, event)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if "ASAN_OPTIONS" in env:
        # The sanitized build: libxkbcommon-x11 copies key names with strndup out of X replies that
        # hold no NUL, and strict string checks read past them, though strndup reads only its count.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    app = subprocess.Popen([program, album], env=env)
    failures = []
    try:
        pump(20, lambda: application() is not None and
             find(application(), "list", PLAYLIST) is not None)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(app.pid)], capture_output=True, text=True, timeout=20)
        subprocess.run(["xdotool", "windowfocus", "--sync", window.stdout.split()[-1]],
                       check=True, timeout=20)
        pump(1)
        playlist = find(application(), "list", PLAYLIST)

        shown = lists_of(application(), set())
        if shown != SHOWN_LISTS:
            failures.append("the tree shows the lists %s, not %s" % (sorted(shown),
                                                                     sorted(SHOWN_LISTS)))

        # The folder list has the focus on the album the program was started with.
        steps = [
            ("Insert", None, 3),  # adds the album's files
            ("Tab", None, 3),
            ("Down", "02.mp3", 3),
            ("shift+Down", "03.mp3", 3),
            ("Delete", "01.mp3", 1),
            ("ctrl+z", "03.mp3", 3),
        ]
        for key, entry, count in steps:
            del heard[:]
            subprocess.run(["xdotool", "key", key], check=True, timeout=20)
            pump(5, lambda: playlist.childCount == count and (
                entry is None or any(h[2] == entry and h[0].endswith("focused") for h in heard)))
            pump(0.3)
            focused = [h for h in heard if h[0].endswith("focused") and h[1] == "list item"]
            strays = [h for h in heard if h[1] == "list item" and h[3] != PLAYLIST]
            if key != "Insert" and strays:
                failures.append("%s: a list without the focus announced %s" % (key, strays))
            if entry and (not focused or focused[-1][2] != entry):
                failures.append("%s: heard %s last, not %s" % (key, focused[-1:] or "nothing",
                                                               entry))
            if playlist.childCount != count:
                failures.append("%s: the playlist has %d items, not %d" % (key,
                                                                           playlist.childCount,
                                                                           count))
    finally:
        app.terminate()
        app.wait(timeout=20)
        bus.terminate()
        shutil.rmtree(work)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
