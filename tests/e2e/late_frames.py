"""A window manager that frames windows late, as a busy desktop's does.

    /usr/bin/python3 late_frames.py DISPLAY READY_FILE [--delay SECONDS]
                                    [--title PIXELS] [--border PIXELS]
                                    [--place X,Y]

It reparents a window into its frame (a title bar `--title` pixels high,
a border `--border` pixels wide on the other three sides) and maps it at
once, where the window's position and gravity ask for it, so that the
program sees its window framed and painted. But it sets the window's
_NET_FRAME_EXTENTS, which it announces in _NET_SUPPORTED, only `--delay`
seconds later, and holds back until then the configure notice that ICCCM
asks for after the framing and every move or resize the program asks for
meanwhile, which it then carries out in order. With `--place` it frames
every window at X,Y instead, as a window manager that places windows by a
rule of its own does, before the requests it holds. A program that reads the
frame from the extents as soon as it sees its window framed, or that
stops correcting its place after a fixed number of tries, loses that race
every time here, where a real window manager under load loses it now and
then.

Besides: _NET_ACTIVE_WINDOW gives a window the input focus, as does its
mapping; a window that unmaps itself is unframed; moves honour the
window's gravity. No focus by click, no decorations drawn (the frame is
one colour), no desktops, no work area, no stacking requests: what the
desktop tests need of a window manager and no more. It touches READY_FILE
once it manages windows.
"""

import argparse
import heapq
import itertools
import select
import sys
import time

from Xlib import X, Xatom, Xutil, error
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

FRAME_PIXEL = 0x3C3C64  # a slate blue, that a screenshot shows as the frame

# Where the frame's top-left corner goes for a window that asks to stand
# at x, y with the frame's margins, per ICCCM's win_gravity: the reference
# point of the gravity stays where it would be without a frame.
def framed_position(gravity, x, y, left, top, right, bottom):
    if gravity == X.StaticGravity:
        return x - left, y - top
    column = {X.NorthWestGravity: 0, X.WestGravity: 0, X.SouthWestGravity: 0,
              X.NorthGravity: 1, X.CenterGravity: 1, X.SouthGravity: 1}.get(gravity, 2)
    row = {X.NorthWestGravity: 0, X.NorthGravity: 0, X.NorthEastGravity: 0,
           X.WestGravity: 1, X.CenterGravity: 1, X.EastGravity: 1}.get(gravity, 2)
    return (x - (0, (left + right) // 2, left + right)[column],
            y - (0, (top + bottom) // 2, top + bottom)[row])


class Client:
    def __init__(self, window, frame, size):
        self.window = window
        self.frame = frame
        self.width, self.height = size
        self.framed = False  # configure notices flowing
        self.held = []       # configure requests that came before


class LateFrames:
    def __init__(self, display, extents_delay, configure_delay, title, border, place=None):
        self.d = display
        self.place = place
        self.root = display.screen().root
        self.extents_delay = extents_delay
        self.configure_delay = configure_delay
        self.margins = (border, title, border, border)  # left, top, right, bottom
        self.clients = {}
        self.timers = []
        self.order = itertools.count()
        self.d.set_error_handler(lambda *_: None)  # windows vanish while we look
        self.atom = self.d.intern_atom

    def start(self):
        self.root.change_attributes(
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()
        check = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
        utf8 = self.atom("UTF8_STRING")
        for window in (self.root, check):
            window.change_property(self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32,
                                   [check.id])
        check.change_property(self.atom("_NET_WM_NAME"), utf8, 8, b"late-frames")
        supported = [self.atom(n) for n in (
            "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "_NET_FRAME_EXTENTS",
            "_NET_ACTIVE_WINDOW")]
        self.root.change_property(self.atom("_NET_SUPPORTED"), Xatom.ATOM, 32, supported)
        self.d.sync()

    # -- the loop ---------------------------------------------------------

    def after(self, seconds, action):
        heapq.heappush(self.timers, (time.monotonic() + seconds, next(self.order), action))

    def run(self):
        while True:
            while self.d.pending_events():
                self.handle(self.d.next_event())
            now = time.monotonic()
            while self.timers and self.timers[0][0] <= now:
                heapq.heappop(self.timers)[2]()
            self.d.flush()
            # What the replies brought along is handled before waiting.
            if self.d.pending_events():
                continue
            wait = max(0, self.timers[0][0] - now) if self.timers else None
            select.select([self.d], [], [], wait)

    def handle(self, e):
        handler = {
            X.MapRequest: self.map_request,
            X.ConfigureRequest: self.configure_request,
            X.UnmapNotify: self.unmap_notify,
            X.DestroyNotify: self.destroy_notify,
            X.ClientMessage: self.client_message,
        }.get(e.type)
        if handler:
            try:
                handler(e)
            except error.XError:
                pass

    # -- framing ----------------------------------------------------------

    def map_request(self, e):
        window = e.window
        if window.id in self.clients:
            return
        attributes = window.get_attributes()
        if attributes.override_redirect:
            window.map()
            return
        g = window.get_geometry()
        left, top, right, bottom = self.margins
        x, y = self.place or framed_position(self.gravity(window), g.x, g.y, *self.margins)
        frame = self.root.create_window(
            x, y, g.width + left + right, g.height + top + bottom, 0, X.CopyFromParent,
            background_pixel=FRAME_PIXEL,
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        client = Client(window, frame, (g.width, g.height))
        self.clients[window.id] = client
        window.change_save_set(X.SetModeInsert)
        window.configure(border_width=0)
        window.reparent(frame, left, top)
        frame.map()
        window.map()
        window.set_wm_state(state=Xutil.NormalState, icon=0)
        self.focus(window)
        self.after(self.extents_delay, lambda: self.set_extents(client))
        self.after(self.configure_delay, lambda: self.take_requests(client))

    def set_extents(self, client):
        if self.clients.get(client.window.id) is client:
            left, top, right, bottom = self.margins
            client.window.change_property(self.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32,
                                          [left, right, top, bottom])

    def take_requests(self, client):
        if self.clients.get(client.window.id) is not client:
            return
        client.framed = True
        self.notify(client)
        for request in client.held:
            self.apply(client, request)
        client.held = []

    def unmap_notify(self, e):
        client = self.clients.get(e.window.id)
        # The one for the window itself, not for the frame seeing it.
        if client is None or e.event.id == self.root.id and not e.send_event:
            return
        del self.clients[e.window.id]
        g = client.frame.get_geometry()
        left, top = self.margins[:2]
        client.window.reparent(self.root, g.x + left, g.y + top)
        client.window.change_save_set(X.SetModeDelete)
        client.window.set_wm_state(state=Xutil.WithdrawnState, icon=0)
        client.window.delete_property(self.atom("_NET_FRAME_EXTENTS"))
        client.frame.destroy()

    def destroy_notify(self, e):
        client = self.clients.pop(e.window.id, None)
        if client is not None:
            client.frame.destroy()

    # -- requests ---------------------------------------------------------

    def configure_request(self, e):
        client = self.clients.get(e.window.id)
        if client is None:
            values = {}
            for flag, name in ((X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"),
                               (X.CWHeight, "height"), (X.CWBorderWidth, "border_width")):
                if e.value_mask & flag:
                    values[name] = getattr(e, name)
            e.window.configure(**values)
            return
        if not client.framed:
            client.held.append(e)
            return
        self.apply(client, e)

    def apply(self, client, e):
        print(f"configure request 0x{client.window.id:x}: mask {e.value_mask} {e.x},{e.y} "
              f"{e.width}x{e.height}, gravity {self.gravity(client.window)}", flush=True)
        left, top, right, bottom = self.margins
        if e.value_mask & X.CWWidth:
            client.width = e.width
        if e.value_mask & X.CWHeight:
            client.height = e.height
        g = client.frame.get_geometry()
        fx, fy = g.x, g.y
        if e.value_mask & (X.CWX | X.CWY):
            # The position is that of the window as if it had no frame.
            here = framed_position(self.gravity(client.window), 0, 0, *self.margins)
            x = e.x if e.value_mask & X.CWX else fx - here[0]
            y = e.y if e.value_mask & X.CWY else fy - here[1]
            fx, fy = framed_position(self.gravity(client.window), x, y, *self.margins)
        client.frame.configure(x=fx, y=fy, width=client.width + left + right,
                               height=client.height + top + bottom)
        client.window.configure(x=left, y=top, width=client.width, height=client.height)
        self.notify(client)

    def notify(self, client):
        """The configure notice ICCCM asks for: the window's place in root
        coordinates."""
        g = client.frame.get_geometry()
        client.window.send_event(xevent.ConfigureNotify(
            event=client.window, window=client.window, above_sibling=X.NONE,
            x=g.x + self.margins[0], y=g.y + self.margins[1], width=client.width,
            height=client.height, border_width=0, override=False),
            event_mask=X.StructureNotifyMask)

    def client_message(self, e):
        if e.client_type == self.atom("_NET_ACTIVE_WINDOW") and e.window.id in self.clients:
            self.focus(e.window)

    def focus(self, window):
        window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        self.root.change_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW, 32, [window.id])

    def gravity(self, window):
        hints = window.get_wm_normal_hints()
        if hints is None or not hints.flags & Xutil.PWinGravity:
            return X.NorthWestGravity
        return hints.win_gravity


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("display")
    parser.add_argument("ready")
    parser.add_argument("--extents-delay", type=float, default=0.5)
    parser.add_argument("--configure-delay", type=float, default=0.5)
    parser.add_argument("--title", type=int, default=20)
    parser.add_argument("--border", type=int, default=2)
    parser.add_argument("--place", type=lambda text: tuple(int(v) for v in text.split(",")))
    args = parser.parse_args()
    manager = LateFrames(xdisplay.Display(args.display), args.extents_delay,
                         args.configure_delay, args.title, args.border, args.place)
    manager.start()
    open(args.ready, "w").close()
    manager.run()


if __name__ == "__main__":
    sys.exit(main())
