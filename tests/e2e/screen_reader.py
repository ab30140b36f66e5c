"""Orca, the screen reader, on a harness Desktop: what a blind user hears.

    from screen_reader import ScreenReader

    with ScreenReader(desktop) as reader:      # Orca speaking German
        app = desktop.start(program, "Quorx", env=reader.env)
        reader.wait_for("Quorx", "Zahlenfeld")  # phrases, in this order
        since = reader.mark()
        desktop.key("Right")
        reader.wait_for(re.compile(r"^2\b"), since=since)
        reader.said(since)                     # the utterances since then

Runs inside a D-Bus session of its own (dbus-run-session), like the AT-SPI
tests. For each ScreenReader it starts the accessibility bus
(at-spi-bus-launcher --launch-immediately), a speech-dispatcher of its own
(own socket and configuration, espeak-ng as its module, playing into ALSA's
null device: without an audio device Orca blocks after its second
utterance) and Orca itself (orca_launch.py, never with --replace), with
settings of its own in a fresh folder and the debug log whose lines
"SPEECH OUTPUT: '...'" are what it says. Everything runs in the German
locale (de_DE.UTF-8), Orca's messages included; env holds what the program
needs besides the desktop's environment to talk to it.

wait_for(*phrases, since=0, timeout=10) waits until the phrases come, in
that order, among the utterances from index `since` on (the next phrase
may follow in the same utterance), and returns the match for each: a str
phrase must be part of one utterance, a compiled pattern is searched in one
(its ^ and $ are an utterance's start and end). On a time-out it raises an
AssertionError with the transcript, speech-dispatcher's log and the end of
Orca's debug log, and their files are kept; the processes are the
desktop's, whose failure report adds what each of them wrote. It never
sleeps a fixed time.
"""

import os
import re
import shutil
import tempfile

from harness import kill_group, tail, wait_until

LOCALE = "de_DE.UTF-8"
HERE = os.path.dirname(os.path.abspath(__file__))

# One utterance of the debug log; key echo adds a blank inside the quotes.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{]", re.DOTALL)
# Orca logs this once its listeners are registered and its loop starts.
_READY = "ORCA: Starting ATSPI registry."


class ScreenReader:
    def __init__(self, desktop, startup_timeout=30.0):
        self.desktop = desktop
        self.startup_timeout = startup_timeout
        self._processes = []
        self._temp = None
        self._log = ""
        self._read = 0
        self._utterances = []
        self._parsed = 0

    # -- life cycle -------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, exc_type, *exc):
        # After a failure Orca's whole debug log and the servers' logs stay
        # for a look.
        self.close(keep_files=exc_type is not None)
        return False

    def close(self, keep_files=False):
        for process in reversed(self._processes):
            kill_group(process)
        self._processes = []
        if self._temp and keep_files:
            print(f"Orca's and speech-dispatcher's files: {self._temp}", flush=True)
        elif self._temp:
            shutil.rmtree(self._temp, ignore_errors=True)
        self._temp = None

    def _path(self, *parts):
        return os.path.join(self._temp, *parts)

    def _spawn(self, label, argv):
        # Logged by the desktop, whose failure report prints what they said.
        process = self.desktop.spawn_logged(label, argv, self._env)
        self._processes.append(process)
        return process

    def _start(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no D-Bus session: run the scenarios inside dbus-run-session")
        self._temp = tempfile.mkdtemp(prefix="quorx-orca-")
        home = self.desktop.env["HOME"]
        # speech-dispatcher plays through ALSA, whose default device here
        # takes every sample and plays none.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        self._write_speech_configuration()
        socket = self._path("speechd.sock")
        self._env = dict(self.desktop.env, LANG=LOCALE, LC_ALL=LOCALE,
                         SPEECHD_ADDRESS=f"unix_socket:{socket}")
        self.env = {"LANG": LOCALE, "LC_ALL": LOCALE, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

        self._spawn("accessibility bus", ["/usr/libexec/at-spi-bus-launcher",
                                          "--launch-immediately"])
        self._spawn("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C",
                                          self._path("speechd"), "-c", "unix_socket", "-S", socket])
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket",
                   timeout=self.startup_timeout)
        self._debug_file = self._path("orca-debug.txt")
        self._orca = self._spawn(
            "orca", ["/usr/bin/python3", os.path.join(HERE, "orca_launch.py"),
                     "--user-prefs", self._path("orca"), "--debug-file", self._debug_file])
        try:
            wait_until(self._ready, "Orca to start", timeout=self.startup_timeout)
        except AssertionError as e:
            raise AssertionError(f"{e}\n{self.report()}") from None

    def _write_speech_configuration(self):
        folder = self._path("speechd")
        os.makedirs(os.path.join(folder, "modules"))
        os.makedirs(self._path("speechd-logs"))
        with open(os.path.join(folder, "speechd.conf"), "w") as f:
            f.write(f'LogLevel 1\nLogDir "{self._path("speechd-logs")}"\n'
                    'AudioOutputMethod "alsa"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\nDefaultLanguage "de"\n')
        with open(os.path.join(folder, "modules", "espeak-ng.conf"), "w") as f:
            f.write("EspeakAudioChunkSize 300\n")

    def _ready(self):
        if self._orca.poll() is not None:
            raise AssertionError(f"Orca ended with status {self._orca.returncode}\n"
                                 + self.report())
        self._update()
        return _READY in self._log

    # -- what Orca said ---------------------------------------------------

    def _update(self):
        try:
            with open(self._debug_file, encoding="utf-8", errors="replace") as f:
                f.seek(self._read)
                new = f.read()
                self._read = f.tell()
        except FileNotFoundError:
            return
        self._log += new
        # An utterance may still be half written: parse whole lines only,
        # from where the last complete utterance ended.
        start = self._parsed
        end = self._log.rfind("\n") + 1
        for match in _UTTERANCE.finditer(self._log, start, end):
            self._utterances.append(match.group(1))
            start = match.end()
        self._parsed = start

    def said(self, since=0):
        self._update()
        return self._utterances[since:]

    def mark(self):
        """The index the next utterance will have."""
        return len(self.said())

    def wait_for(self, *phrases, since=0, timeout=10.0):
        def found():
            matches = []
            index, offset = since, 0
            utterances = self.said()
            for phrase in phrases:
                while index < len(utterances):
                    match, end = _match(phrase, utterances[index], offset)
                    if match:
                        matches.append(match)
                        offset = end
                        break
                    index, offset = index + 1, 0
                else:
                    return None
            return matches

        try:
            return wait_until(found, "Orca to say " + " … ".join(map(_shown, phrases)),
                              timeout=timeout, interval=0.05)
        except AssertionError as e:
            raise AssertionError(f"{e}\n{self.report(since)}") from None

    def report(self, since=0):
        """The transcript since `since`, speech-dispatcher's own log and the
        end of Orca's debug log, for a failure message; what the processes
        wrote to their output the desktop's failure report prints."""
        lines = ["Orca said, from utterance %d on:" % since]
        lines += [f"  {i:3}: {u!r}" for i, u in enumerate(self.said()[since:], since)]
        lines.append("--- speech-dispatcher's log:")
        lines.append(tail(self._path("speechd-logs", "speech-dispatcher.log"), 30)
                     if self._temp else "(gone)")
        lines.append("--- the end of Orca's debug log:")
        lines.append("\n".join(self._log.splitlines()[-40:]))
        return "\n".join(lines)


def _match(phrase, utterance, offset):
    """The phrase's match in the utterance from offset on, and where the next
    phrase may start; (None, None) if it is not there."""
    if isinstance(phrase, re.Pattern):
        match = phrase.search(utterance, offset)
        return (match, match.end()) if match else (None, None)
    start = utterance.find(phrase, offset)
    return (phrase, start + len(phrase)) if start >= 0 else (None, None)


def _shown(phrase):
    return f"/{phrase.pattern}/" if isinstance(phrase, re.Pattern) else repr(phrase)

