"""A real X desktop for end-to-end tests: Xvfb, a window manager, real input
through XTest, and the screen read back from the root window.

Nothing here asks the program how it looks: every pixel comes from the X
server's own picture of the screen, so a missed repaint shows as it does to
a user. Runs with Debian's /usr/bin/python3 and python3-xlib only.

    from harness import Desktop, wait_until

    with Desktop(window_manager=True) as desktop:   # Xvfb (and openbox)
        app = desktop.start("build/release/quorx", title="Quorx")
        x, y, w, h = app.client()                    # client area, root coords
        app.click(210, 60)                           # client coordinates
        wait_until(lambda: app.pixel(320, 20) == (192, 192, 192), "silver")
        desktop.key("Tab"); desktop.key("a", "Control_L")
        desktop.wheel(-1)                            # one notch toward the user
        shot = app.capture(312, 8, 220, 179)         # an Image of that rectangle
    # everything started is killed here, also after an exception

Desktop(window_manager=True, size=(1280, 800), xft_dpi=None, monitors=())
    Starts Xvfb on a free display (-displayfd) and, if asked, openbox, and
    waits until openbox has finished starting. Before openbox and any
    program, xft_dpi sets the X resource Xft.dpi (the desktop's scale: 120
    is 125 %) and monitors, Rects in root coordinates, split the screen into
    monitors (the first is the primary one). Attributes: display (Xlib), root,
    name (":N"), size. Desktop.attach(name, size) instead takes an X server
    that runs already (XWayland) for input and geometry.
    start(path, title, env=None) -> App   a fresh program; waits for its
                                          viewable top-level window and,
                                          under a window manager, for the
                                          keyboard focus on it
    log_file(label), spawn_logged(label, argv, env, **popen)
                                          a log of the session's, listed in
                                          its failure report; a process
                                          writing to one (process.log)
    failure_report() -> str               every log, the top-level windows
    move(x, y), press(button=1), release(button=1), click(x, y, button=1)
    drag(x0, y0, x1, y1, steps=10)        press, move in steps, release
    wheel(notches)                        positive: away from the user (up)
    key(name, *modifiers), key_down(name), key_up(name), type(text)
                                          names are X keysym names
    map_keysym(keysym) -> keycode         binds a spare keycode to a keysym
    key_code(keycode, *modifiers)         presses a key by its code
    capture(x, y, w, h) -> Image          root coordinates, clipped to screen
    save_screenshot(path)                 the whole screen as PNG
    top_levels(pid=None) -> [Window]      viewable client windows
    window_name(window) -> str or None    _NET_WM_NAME, else WM_NAME

App (one running program)
    process, window (its main top-level, Xlib Window), pid
    client() -> Rect, frame() -> Rect     root coordinates; frame() is the
                                          window manager's frame, or the
                                          client where there is none
    to_root(x, y); move, click, press(x, y), capture, pixel: client coords
    other_windows() -> [Window]           its further viewable windows
                                          (message boxes)
    geometry_of(window) -> (client Rect, frame Rect)
    has_input_focus(), running(), wait_exit(what, timeout),
    close_request()                       (WM_DELETE_WINDOW)

Image: width, height, pixel(x, y) -> (r, g, b), pixels() -> iterator of
    (x, y, rgb), bounding_box(rgb) -> Rect or None, save_png(path),
    Image.load_png(path) (8-bit RGB/RGBA, as screenshot tools write).

wait_until(condition, what, timeout=5.0) polls condition() until it returns
    a true value and returns that value, or raises WaitTimeout (an
    AssertionError) naming `what`. The harness never sleeps a fixed time,
    and never repeats an action: every click and key is sent once, and a
    scenario waits for its effect.

Every process a session starts (the X server, the window manager, each
program) writes its output to a log of its own; a failing scenario prints
them (failure_report), with the top-level windows the X server has, so that
it says why a window never came.

Under a window manager a click is held back until the window manager has
seen it, while keys go through at once: wait for a click's effect on
screen before typing what should follow it.

@harness_options(window_manager=False) sets a scenario's Desktop options
(x_server=False: no Desktop at all). run.py runs every scenario_* function
of a file with a fresh desktop and program; a screen that an exception
closes first saves itself to failure_screenshot (save_on_failure) and
prints its logs (report_on_failure).
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from collections import namedtuple

from Xlib import X, XK, Xatom, error
from Xlib import display as xdisplay
from Xlib.ext import xtest

Rect = namedtuple("Rect", "x y width height")


class WaitTimeout(AssertionError):
    pass


# Where a screen (a Desktop, a Weston session) that an exception closes
# saves its picture first; set by run.py for each scenario.
failure_screenshot = None


def save_on_failure(screen):
    """Saves the screen to failure_screenshot unless a screen nearer to the
    failure already did; returns a line saying where, or why not."""
    path = failure_screenshot
    if not path:
        return "no screenshot asked for"
    if not os.path.exists(path):
        try:
            os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
            screen.save_screenshot(path)
        except Exception as e:  # the server itself may be gone
            return f"no screenshot ({e})"
    return f"screenshot: {path}"


def report_on_failure(screen):
    """Prints what the screen's processes said, once per screen."""
    if getattr(screen, "_reported", False):
        return
    screen._reported = True
    print(screen.failure_report(), flush=True)


def tail(path, lines=80):
    """The last lines of a log, or a note that it is empty or gone."""
    try:
        with open(path, errors="replace") as f:
            text = f.read().splitlines()
    except OSError as e:
        return f"(unreadable: {e})"
    if not text:
        return "(nothing)"
    cut = len(text) - lines
    return "\n".join(([f"({cut} earlier lines left out)"] if cut > 0 else []) + text[-lines:])


def wait_until(condition, what, timeout=5.0, interval=0.01):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WaitTimeout(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)



class Image:
    """A rectangle of the screen as 24-bit RGB."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self._rgb = rgb

    @classmethod
    def from_zpixmap(cls, width, height, data):
        # 24-bit depth in 32-bit little-endian pixels: B, G, R, unused.
        rgb = bytearray(width * height * 3)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return cls(width, height, bytes(rgb))

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {x},{y} outside {self.width}x{self.height}")
        i = (y * self.width + x) * 3
        return tuple(self._rgb[i : i + 3])

    def pixels(self):
        for y in range(self.height):
            for x in range(self.width):
                yield x, y, self.pixel(x, y)

    def __eq__(self, other):
        return (
            isinstance(other, Image)
            and (self.width, self.height, self._rgb) == (other.width, other.height, other._rgb)
        )

    @classmethod
    def load_png(cls, path):
        """Reads an 8-bit RGB or RGBA PNG (as screenshot tools write them)."""
        with open(path, "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is no PNG")
        pos, compressed = 8, b""
        while pos < len(data):
            (length,) = struct.unpack(">I", data[pos : pos + 4])
            kind, payload = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
            if kind == b"IHDR":
                width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", payload)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"{path}: unsupported PNG format")
            elif kind == b"IDAT":
                compressed += payload
            pos += 12 + length
        channels = 3 if colour == 2 else 4
        stride = width * channels
        raw = zlib.decompress(compressed)
        previous = bytearray(stride)
        rgb = bytearray()
        for y in range(height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 2:
                    line[i] = (line[i] + b) & 255
                elif kind == 3:
                    line[i] = (line[i] + ((a + b) >> 1)) & 255
                elif kind == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            previous = line
            if channels == 3:
                rgb += line
            else:
                for i in range(0, stride, 4):
                    rgb += line[i : i + 3]
        return cls(width, height, bytes(rgb))

    def bounding_box(self, rgb):
        """Smallest Rect holding every pixel of that colour, or None."""
        xs, ys = [], []
        for y in range(self.height):
            row = self._rgb[y * self.width * 3 : (y + 1) * self.width * 3]
            found = [i // 3 for i in range(0, len(row), 3) if tuple(row[i : i + 3]) == rgb]
            if found:
                xs += (found[0], found[-1])
                ys.append(y)
        if not xs:
            return None
        return Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)

    def save_png(self, path):
        def chunk(kind, payload):
            body = kind + payload
            return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

        stride = self.width * 3
        raw = b"".join(
            b"\0" + self._rgb[y * stride : (y + 1) * stride] for y in range(self.height)
        )
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", header))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def kill_group(process, grace=5.0):
    """Ends a process started in a session of its own, with its children:
    asked first (SIGTERM), so that an X server removes its lock file and
    sockets, and killed if it has not ended within `grace` seconds. A
    killed server leaves them behind, and the next server to take the
    display for free races another over the stale lock: two servers then
    share one display number, each with part of its sockets."""
    if process is None or process.poll() is not None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 10)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            continue


class Session:
    """A display server for one scenario, as a context manager: _start()
    on entry, close() on exit, with a screenshot saved and the logs printed
    if the scenario failed. A start that fails closes what it had started,
    after printing what its processes said."""

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            report_on_failure(self)
            self.close()
            raise
        return self

    def __exit__(self, exc_type, *exc):
        if exc_type is not None and issubclass(exc_type, Exception):
            save_on_failure(self)
            report_on_failure(self)
        self.close()
        return False

    def log_file(self, label):
        """A new log in the session's folder, listed in its failure report."""
        logs = self.__dict__.setdefault("_logs", [])
        name = "".join(c if c.isalnum() else "-" for c in label)
        path = os.path.join(self._temp, f"{len(logs):02d}-{name}.log")
        logs.append((label, path))
        return path

    def spawn_logged(self, label, argv, env, **kwargs):
        """Starts argv in a process group of its own (killing the group
        takes along whatever it started), its output in a log of its own."""
        path = self.log_file(label)
        with open(path, "wb") as log:
            process = subprocess.Popen(
                argv, env=env, start_new_session=True, stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT, **kwargs)
        process.log = path
        self._processes.append(process)
        return process

    def failure_report(self):
        """What every process of the session said, each with its status."""
        lines = [f"=== {type(self).__name__} {getattr(self, 'name', '')}".rstrip()]
        status = {getattr(p, "log", None): p.poll() for p in self._processes}
        for label, path in self.__dict__.get("_logs", []):
            if path in status:
                label += " (running)" if status[path] is None else f" (status {status[path]})"
            lines.append(f"--- {label} ---")
            lines.append(tail(path))
        lines += self.report_extra()
        return "\n".join(lines)

    def report_extra(self):
        return []


class LateFrames:
    """Desktop(window_manager=LateFrames(...)): instead of openbox, the
    window manager of late_frames.py, which frames a window at once but sets
    its frame extents and carries out its requests only `delay` seconds
    later; with `place`, a frame's top-left corner, it frames every window
    there first."""

    def __init__(self, extents_delay=0.6, configure_delay=0.0, title=20, border=2, place=None):
        self.place = place
        self.extents_delay = extents_delay
        self.configure_delay = configure_delay
        self.title = title
        self.border = border


class Desktop(Session):
    def __init__(self, window_manager=True, size=(1280, 800), xft_dpi=None, monitors=()):
        self.window_manager = window_manager
        self.size = size
        self.xft_dpi = xft_dpi
        self.monitors = tuple(monitors)
        self._processes = []
        self._temp = None
        self.display = None

    @classmethod
    def attach(cls, name, size, window_manager=True):
        """A handle on an X server someone else runs (XWayland): input and
        window geometry only; close() leaves the server alone."""
        desktop = cls(window_manager=window_manager, size=size)
        desktop.name = name
        desktop.display = xdisplay.Display(name)
        desktop.root = desktop.display.screen().root
        return desktop

    # -- life cycle -------------------------------------------------------

    def close(self):
        for process in reversed(self._processes):
            kill_group(process)
        self._processes = []
        if self.display is not None:
            try:
                self.display.close()
            except Exception:
                pass
            self.display = None
        if self._temp:
            shutil.rmtree(self._temp, ignore_errors=True)
            self._temp = None

    def _start(self):
        self._temp = tempfile.mkdtemp(prefix="quorx-e2e-")
        read_end, write_end = os.pipe()
        width, height = self.size
        try:
            self.spawn_logged(
                "Xvfb",
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                env=None, pass_fds=(write_end,))
        finally:
            os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    raise RuntimeError("Xvfb ended before it reported its display")
                number += byte
        self.name = ":" + number.decode().strip()
        self.env = self._base_env()
        self.display = xdisplay.Display(self.name)
        self.root = self.display.screen().root
        if not self.display.has_extension("XTEST"):
            raise RuntimeError("the X server has no XTEST extension")
        self._configure_screen()
        if self.window_manager is True:
            self._start_openbox()
        elif self.window_manager:
            self._start_late_frames(self.window_manager)

    def _base_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_", "XDG_"))}
        env.pop("XAUTHORITY", None)
        runtime = os.path.join(self._temp, "runtime")
        os.makedirs(runtime, mode=0o700)
        env.update({
            "DISPLAY": self.name,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self._temp, "config"),  # no user settings
            "HOME": self._temp,
            "LC_ALL": "C.UTF-8",
            "LANG": "C.UTF-8",
        })
        return env

    def _configure_screen(self):
        def run(argv, text=None):
            done = subprocess.run(argv, env=self.env, input=text, capture_output=True, text=True)
            if done.returncode != 0:
                raise RuntimeError(f"{' '.join(argv)} failed: {done.stderr.strip()}")

        if self.xft_dpi:
            run(["xrdb", "-merge"], f"Xft.dpi: {self.xft_dpi}\n")
        for i, m in enumerate(self.monitors):
            # Physical sizes as at 96 dpi; the first monitor takes the output.
            mm = lambda pixels: round(pixels * 25.4 / 96)
            geometry = f"{m.width}/{mm(m.width)}x{m.height}/{mm(m.height)}+{m.x}+{m.y}"
            run(["xrandr", "--setmonitor", f"M{i}", geometry, "screen" if i == 0 else "none"])

    def _start_openbox(self):
        # Openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it has
        # finished starting, and a window mapped in between is never
        # managed: it stays unmapped, and the screen black. The command it
        # runs once started is the sign that it handles windows.
        started = os.path.join(self._temp, "openbox-started")
        openbox = self.spawn_logged(
            "openbox", ["openbox", "--sm-disable", "--startup", f"touch {started}"], env=self.env)

        def ready():
            if openbox.poll() is not None:
                raise RuntimeError(f"openbox ended with status {openbox.returncode}")
            return os.path.exists(started)

        wait_until(ready, "openbox to finish starting", timeout=20)

    def _start_late_frames(self, options):
        started = os.path.join(self._temp, "late-frames-started")
        manager = self.spawn_logged(
            "late-frames window manager",
            [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                          "late_frames.py"), self.name, started,
             "--extents-delay", str(options.extents_delay),
             "--configure-delay", str(options.configure_delay),
             "--title", str(options.title), "--border", str(options.border)]
            + (["--place", ",".join(map(str, options.place))] if options.place else []),
            env=self.env)

        def ready():
            if manager.poll() is not None:
                raise RuntimeError(f"late_frames.py ended with status {manager.returncode}")
            return os.path.exists(started)

        wait_until(ready, "the late-frames window manager to start", timeout=20)

    # -- programs ---------------------------------------------------------

    def start(self, path, title, env=None):
        full_env = dict(self.env)
        # The input as Qt received it, and what the program dropped of it,
        # in the log a failure's report ends with.
        full_env["QT_LOGGING_RULES"] = "qt.qpa.input.events=true;quorx.input.stale.debug=true"
        full_env.update(env or {})
        process = self.spawn_logged(os.path.basename(path), [path], env=full_env)
        app = App(self, process, title)

        def found():
            if process.poll() is not None:
                raise RuntimeError(
                    f"{path} ended with status {process.returncode}; it said:\n{tail(process.log)}")
            windows = [w for w in self.top_levels(process.pid) if self.window_name(w) == title]
            return windows[0] if windows else None

        app.window = wait_until(found, f"a viewable window named {title!r}", timeout=10)
        if self.window_manager:
            # Keys typed before the window manager hands over the focus
            # would go elsewhere.
            wait_until(app.has_input_focus, "the window manager to focus the window", timeout=10)
        return app

    def report_extra(self):
        if self.display is None:
            return []
        lines = ["--- the X server's top-level windows, viewable or named ---"]
        try:
            for window in self.root.query_tree().children:
                described = self._describe(window)
                if described:
                    lines.append(described)
        except Exception as e:  # the server itself may be gone
            lines.append(f"(none read: {e})")
        return lines

    def _describe(self, window):
        """A line on a top-level window and the clients a frame holds, or
        None for the unnamed helper windows that no one sees."""
        try:
            attrs = window.get_attributes()
            g = window.get_geometry()
            names = [self.window_name(window)]
            names += [self.window_name(c) for c in window.query_tree().children]
            names = [repr(n) for n in names if n]
            if not names and attrs.map_state != X.IsViewable:
                return None
            state = {X.IsUnmapped: "unmapped", X.IsUnviewable: "unviewable",
                     X.IsViewable: "viewable"}[attrs.map_state]
            return (f"0x{window.id:x} {g.width}x{g.height}+{g.x}+{g.y} {state} "
                    f"{', '.join(names) or 'unnamed'}")
        except error.XError:
            return f"0x{window.id:x} (gone)"

    def window_name(self, window):
        try:
            utf8 = self.display.intern_atom("UTF8_STRING")
            prop = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"), utf8)
            if prop:
                return prop.value.decode("utf-8", "replace")
            name = window.get_wm_name()
            return name if isinstance(name, str) else (name or b"").decode("latin-1")
        except error.XError:
            return None

    def top_levels(self, pid=None):
        """Viewable client windows (those with WM_STATE under a window
        manager, or the root's direct children without one)."""
        pid_atom = self.display.intern_atom("_NET_WM_PID")
        state_atom = self.display.intern_atom("WM_STATE")
        found = []

        def visit(window, depth):
            try:
                attrs = window.get_attributes()
                if attrs.map_state != X.IsViewable:
                    return
                is_client = (
                    window.get_full_property(state_atom, X.AnyPropertyType) is not None
                    if self.window_manager else depth == 1
                )
                if is_client:
                    if pid is not None:
                        prop = window.get_full_property(pid_atom, Xatom.CARDINAL)
                        if not prop or prop.value[0] != pid:
                            return
                    found.append(window)
                    return
                if depth < 3:
                    for child in window.query_tree().children:
                        visit(child, depth + 1)
            except error.XError:
                pass  # destroyed while we looked

        for child in self.root.query_tree().children:
            visit(child, 1)
        return found

    def geometry_of(self, window):
        """(client, frame) rectangles of a top-level in root coordinates."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        client = Rect(-origin.x, -origin.y, geometry.width, geometry.height)
        frame_window = window
        while True:
            parent = frame_window.query_tree().parent
            # Not a window (0) only while the window manager reparents.
            if not isinstance(parent, type(window)) or parent.id == self.root.id:
                break
            frame_window = parent
        f = frame_window.get_geometry()
        border = f.border_width
        frame = Rect(f.x, f.y, f.width + 2 * border, f.height + 2 * border)
        return client, frame

    # -- input ------------------------------------------------------------

    def _fake(self, event, detail=0, x=0, y=0):
        if event == X.MotionNotify:
            xtest.fake_input(self.display, event, x=x, y=y)
        else:
            xtest.fake_input(self.display, event, detail)
        self.display.sync()

    def move(self, x, y):
        self._fake(X.MotionNotify, x=int(x), y=int(y))

    def press(self, button=1):
        self._fake(X.ButtonPress, button)

    def release(self, button=1):
        self._fake(X.ButtonRelease, button)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def drag(self, x0, y0, x1, y1, steps=10):
        self.move(x0, y0)
        self.press()
        for i in range(1, steps + 1):
            self.move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
        self.release()

    def wheel(self, notches):
        button = 4 if notches > 0 else 5
        for _ in range(abs(notches)):
            self.press(button)
            self.release(button)

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        if keysym == X.NoSymbol and len(name) == 1:
            keysym = ord(name)
        keycode = self.display.keysym_to_keycode(keysym)
        if not keycode:
            raise ValueError(f"no key produces {name!r}")
        return keycode

    def key_down(self, name):
        self._fake(X.KeyPress, self._keycode(name))

    def key_up(self, name):
        self._fake(X.KeyRelease, self._keycode(name))

    def key(self, name, *modifiers):
        for m in modifiers:
            self.key_down(m)
        self.key_down(name)
        self.key_up(name)
        for m in reversed(modifiers):
            self.key_up(m)

    def type(self, text):
        for ch in text:
            self.key(ch)

    def map_keysym(self, keysym):
        """Binds a keycode that produces nothing to `keysym` (on every
        shift level) and returns it, for keys no standard layout has."""
        first = self.display.display.info.min_keycode
        count = self.display.display.info.max_keycode - first + 1
        mapping = self.display.get_keyboard_mapping(first, count)
        for offset, syms in enumerate(mapping):
            if not any(syms):
                keycode = first + offset
                self.display.change_keyboard_mapping(keycode, [[keysym] * len(syms)])
                self.display.sync()
                return keycode
        raise RuntimeError("no spare keycode")

    def key_code(self, keycode, *modifiers):
        for m in modifiers:
            self.key_down(m)
        self._fake(X.KeyPress, keycode)
        self._fake(X.KeyRelease, keycode)
        for m in reversed(modifiers):
            self.key_up(m)

    # -- screen -----------------------------------------------------------

    def capture(self, x, y, width, height):
        sw, sh = self.size
        x0, y0 = max(0, int(x)), max(0, int(y))
        x1, y1 = min(sw, int(x) + int(width)), min(sh, int(y) + int(height))
        if x1 <= x0 or y1 <= y0:
            return Image(0, 0, b"")
        reply = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        return Image.from_zpixmap(x1 - x0, y1 - y0, reply.data)

    def save_screenshot(self, path):
        self.capture(0, 0, *self.size).save_png(path)


class App:
    def __init__(self, desktop, process, title):
        self.desktop = desktop
        self.process = process
        self.title = title
        self.pid = process.pid
        self.window = None

    def client(self):
        return self.desktop.geometry_of(self.window)[0]

    def frame(self):
        return self.desktop.geometry_of(self.window)[1]

    def geometry_of(self, window):
        return self.desktop.geometry_of(window)

    def other_windows(self):
        return [w for w in self.desktop.top_levels(self.pid) if w.id != self.window.id]

    def to_root(self, x, y):
        c = self.client()
        return c.x + x, c.y + y

    def move(self, x, y):
        self.desktop.move(*self.to_root(x, y))

    def click(self, x, y, button=1):
        self.desktop.click(*self.to_root(x, y), button=button)

    def press(self, x, y, button=1):
        self.desktop.move(*self.to_root(x, y))
        self.desktop.press(button)

    def capture(self, x, y, width, height):
        cx, cy = self.to_root(x, y)
        return self.desktop.capture(cx, cy, width, height)

    def pixel(self, x, y):
        return self.capture(x, y, 1, 1).pixel(0, 0)

    def has_input_focus(self):
        """True when the X keyboard focus is on the window or inside it."""
        try:
            focus = self.desktop.display.get_input_focus().focus
            while isinstance(focus, type(self.window)):
                if focus.id == self.window.id:
                    return True
                focus = focus.query_tree().parent  # 0 above the root
        except error.XError:
            pass
        return False

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, what, timeout=10.0):
        wait_until(lambda: not self.running(), what, timeout=timeout)
        return self.process.returncode

    def close_request(self):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        from Xlib.protocol import event as xevent

        d = self.desktop.display
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(
            window=self.window, client_type=protocols,
            data=(32, [delete, X.CurrentTime, 0, 0, 0]),
        )
        self.window.send_event(message, event_mask=0)
        d.sync()


def harness_options(**options):
    """Desktop options for one scenario, e.g. window_manager=False."""

    def mark(function):
        function.harness_options = options
        return function

    return mark
