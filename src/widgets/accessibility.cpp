#include "widgets/accessibility.h"

#include <QAccessible>

#include "widgets/check_list_box.h"
#include "widgets/check_list_box_accessible.h"
#include "widgets/string_grid.h"
#include "widgets/string_grid_accessible.h"

namespace quorx::widgets {

namespace {

// Asked for every class of an object's hierarchy, most derived first:
// answering only for the exact class leaves every other widget to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(StringGrid::staticMetaObject.className())) {
        if (auto* grid = qobject_cast<StringGrid*>(object)) {
            return new StringGridAccessible(grid);
        }
    }
    if (className == QLatin1String(CheckListBox::staticMetaObject.className())) {
        if (auto* list = qobject_cast<CheckListBox*>(object)) {
            return new CheckListBoxAccessible(list);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace quorx::widgets
