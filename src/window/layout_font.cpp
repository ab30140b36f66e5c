#include "window/layout_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

const QString kDesignedFamily = QStringLiteral("Arial");
const QString kEmbeddedFamily = QStringLiteral("Liberation Sans");
const QString kEmbeddedFile = QStringLiteral(":/fonts/LiberationSans-Bold.ttf");

// Faces drawn to Arial's metrics: any of them keeps every text in its place.
bool HasArialMetrics(const QString& family) {
    static const QStringList kTwins = {kDesignedFamily, kEmbeddedFamily, QStringLiteral("Arimo")};
    return kTwins.contains(family, Qt::CaseInsensitive);
}

QString ResolveFamily() {
    QFont designed(kDesignedFamily);
    designed.setBold(true);
    designed.setStyleHint(QFont::SansSerif);
    if (HasArialMetrics(QFontInfo(designed).family())) {
        return kDesignedFamily;
    }
    QFontDatabase::addApplicationFont(kEmbeddedFile);
    return kEmbeddedFamily;
}

}  // namespace

QString LayoutFontFamily() {
    // The face lives in this static library's resources, which only an
    // explicit call links into the program.
    Q_INIT_RESOURCE(layout_font);
    static const QString family = ResolveFamily();
    return family;
}
