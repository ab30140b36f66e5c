#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "widgets/access/accessibility.h"
#include "widgets/desktop/scale_settings.h"
#include "window/u_quorx.h"

namespace {

// The window has a designed place on the screen and a fixed size, which
// native Wayland lets no client keep: there the compositor places it
// anywhere, and the enlarged window can run off the screen. Unless the user
// chose a platform, take X11 (XWayland on a Wayland session) wherever an X
// server is announced, and native Wayland only without one. Without a
// DISPLAY, Qt's own choice stands, so no failed X11 attempt is reported.
void PreferPlatformThatKeepsThePlace() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    PreferPlatformThatKeepsThePlace();
    // A scale Qt cannot show the window at would leave it unseen or crash
    // its styles; it is said and replaced by factor 1 while Qt has not read it.
    quorx::widgets::RefuseUnshowableScale(Tform1::kClientWidth);
    QApplication application(argc, argv);
    // The icons live in the resources' static library, linked in by name.
    Q_INIT_RESOURCE(icons);
    QApplication::setApplicationName(QStringLiteral("Quorx"));
    QApplication::setApplicationVersion(QStringLiteral(QUORX_VERSION));
    // Ties the window to the installed desktop entry, which carries the AppStream id.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORX_APP_ID));
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/quorx-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    // Read once: the percentages use the separator the user had at start-up.
    QString separator = QLocale::system().decimalPoint();
    if (separator.isEmpty()) {
        separator = QStringLiteral(".");
    }

    // Before the window exists, so that its grids and list are read as
    // tables and lists from the first moment a screen reader asks.
    quorx::widgets::InstallAccessibility();
    Tform1 form1(separator);
    form1.show();
    // Without a window manager nobody else gives the new window the keyboard.
    form1.activateWindow();
    return QApplication::exec();
}
