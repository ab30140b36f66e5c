"""A headless Wayland session for end-to-end tests: Weston with the pixman
renderer, optionally with XWayland, and its screenshooter for the screen.

    with Weston(xwayland=True) as session:     # killed on exit
        process = session.start(program)        # QT_QPA_PLATFORM left unset;
                                                # its output in process.log
        shot = session.screenshot()             # harness.Image of the output
        session.x_display                       # ":N" of XWayland, or None
        Desktop.attach(session.x_display, session.size)   # XTest input there

Weston picks a free X display itself and names it in its log; the Wayland
socket is named after this process, so parallel runs never collide.
"""

import glob
import itertools
import os
import re
import shutil
import subprocess
import tempfile

from harness import Image, Session, kill_group, wait_until

_sockets = itertools.count()


class Weston(Session):
    def __init__(self, xwayland=True, size=(1280, 800)):
        self.xwayland = xwayland
        self.size = size
        self.x_display = None
        self._processes = []
        self._temp = None

    def close(self):
        for process in reversed(self._processes):
            kill_group(process)
        self._processes = []
        if self._temp:
            shutil.rmtree(self._temp, ignore_errors=True)
            self._temp = None

    def _start(self):
        self._temp = tempfile.mkdtemp(prefix="quorx-wayland-")
        runtime = os.path.join(self._temp, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.socket = f"quorx-e2e-{os.getpid()}-{next(_sockets)}"
        weston_log = self.log_file("weston's own log")
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_", "XDG_", "DISPLAY"))}
        env.update({"XDG_RUNTIME_DIR": runtime, "HOME": self._temp,
                    "XDG_CONFIG_HOME": os.path.join(self._temp, "config"),
                    "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
        self.base_env = env
        width, height = self.size
        argv = ["weston", "--backend=headless-backend.so", "--use-pixman",
                f"--width={width}", f"--height={height}", f"--socket={self.socket}",
                "--idle-time=0", f"--log={weston_log}",
                # Lets the screenshooter (a client weston did not launch) read the output.
                "--debug"]
        if self.xwayland:
            argv.append("--xwayland")
        # XWayland writes to Weston's output, beside the log Weston keeps itself.
        self.spawn_logged("weston", argv, env)
        socket_path = os.path.join(runtime, self.socket)
        wait_until(lambda: os.path.exists(socket_path), "the Weston socket", timeout=15)
        if self.xwayland:
            pattern = re.compile(r"xserver listening on display (:\d+)")

            def listening():
                with open(weston_log, errors="replace") as f:
                    found = pattern.search(f.read())
                return found.group(1) if found else None

            self.x_display = wait_until(listening, "XWayland's display", timeout=15)
        # The shell's panel and background are up once a screenshot shows them.
        wait_until(self._shell_drawn, "the desktop shell", timeout=30)

    def _shell_drawn(self):
        shot = self.screenshot()
        return len({shot.pixel(x, 400) for x in range(0, shot.width, 37)}) > 1

    def env(self, extra=None):
        env = dict(self.base_env)
        env["WAYLAND_DISPLAY"] = self.socket
        env["XDG_SESSION_TYPE"] = "wayland"
        if self.x_display:
            env["DISPLAY"] = self.x_display
        env.update(extra or {})
        return env

    def start(self, path, extra_env=None):
        """The program, its output in a log (process.log) of its own."""
        return self.spawn_logged(os.path.basename(path), [path], self.env(extra_env))

    def save_screenshot(self, path):
        self.screenshot().save_png(path)

    def screenshot(self):
        work = tempfile.mkdtemp(dir=self._temp)
        try:
            done = subprocess.run(["weston-screenshooter"], cwd=work, env=self.env(),
                                  capture_output=True, timeout=30)
            shots = glob.glob(os.path.join(work, "*.png"))
            if done.returncode != 0 or len(shots) != 1:
                raise RuntimeError(f"weston-screenshooter ended with status {done.returncode}, "
                                   f"{len(shots)} pictures: {done.stderr.decode(errors='replace')}")
            (path,) = shots
            return Image.load_png(path)
        finally:
            shutil.rmtree(work, ignore_errors=True)
