#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "u_quorx.h"
#include "widgets/accessibility.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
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
    return QApplication::exec();
}
