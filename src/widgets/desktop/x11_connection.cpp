/*
 * Gets the program's XCB connection through Qt's X11 native interface, and looks up atoms with a
 * blocking round trip to the server.
 */
#include "widgets/desktop/x11_connection.h"

#include <QGuiApplication>
#include <cstdlib>

namespace quorx::widgets {

xcb_connection_t* X11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name, bool existingOnly) {
    // This waits for the server's answer. The error argument is null, so a failed request shows
    // only as a null reply.
    xcb_intern_atom_reply_t* const reply =
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, existingOnly ? 1 : 0,
                                              static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // XCB allocates the reply for the caller to free; free on null does nothing.
    std::free(reply);
    return atom;
}

}  // namespace quorx::widgets
