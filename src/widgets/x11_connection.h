#pragma once

#include <xcb/xcb.h>

namespace quorx::widgets {

// The program's connection to the X server, or null where it does not run
// on X11: other platforms (offscreen among them) may answer for X11 without
// a connection of the program's own windows.
xcb_connection_t* X11Connection();

}  // namespace quorx::widgets
