/*
 * Returns the X server connection only when Qt runs on the xcb platform and also exposes its X11
 * native interface; otherwise it returns null.
 */
#include "widgets/x11_connection.h"

#include <QGuiApplication>

namespace quorx::widgets {

xcb_connection_t* X11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

}  // namespace quorx::widgets
