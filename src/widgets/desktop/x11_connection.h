#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace quorx::widgets {

// The program's connection to the X server, or null where it does not run
// on X11: other platforms (offscreen among them) may answer for X11 without
// a connection of the program's own windows.
xcb_connection_t* X11Connection();

// The atom of `name`, made if the server has none yet; XCB_ATOM_NONE if
// the server does not answer. With `existingOnly`, the atom only if some
// client made it before: a property no one set has none.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name,
                      bool existingOnly = false);

}  // namespace quorx::widgets
