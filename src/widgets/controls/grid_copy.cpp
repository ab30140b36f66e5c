/*
 * Puts a grid's cell texts on the clipboard as tab-separated text when the copy key is pressed in
 * it. EnableGridCopy attaches a named event filter as a child of the grid. The filter claims the
 * copy key's shortcut override so that no window shortcut takes it, then on the key press itself
 * builds the text with GridTabSeparatedText.
 */
#include "widgets/controls/grid_copy.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStringList>

#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

namespace {

const QString kFilterName = QStringLiteral("quorx_grid_copy");

// Takes the copy key from the grid it watches, a child of that grid.
class CopyKeyFilter : public QObject {
public:
    explicit CopyKeyFilter(StringGrid* grid) : QObject(grid), grid_(grid) {
        setObjectName(kFilterName);
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy)) {
            return false;
        }
        // Accepting the override makes Qt deliver the same key as a KeyPress, which the branch
        // below handles.
        if (type == QEvent::ShortcutOverride) {
            // Ours, before any shortcut of the window could take it.
            event->accept();
            return true;
        }
        QGuiApplication::clipboard()->setText(GridTabSeparatedText(*grid_));
        event->accept();
        return true;
    }

private:
    StringGrid* grid_;
};

}  // namespace

QString GridTabSeparatedText(const StringGrid& grid) {
    QStringList lines;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            cells.append(grid.cell(column, row));
        }
        // Only trailing empty cells go, so a row of empty cells still gives an empty line and the
        // line count matches the row count: "a", "", "b", "" becomes "a\t\tb".
        while (!cells.isEmpty() && cells.back().isEmpty()) {
            cells.removeLast();
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void EnableGridCopy(StringGrid* grid) {
    // The object name marks a filter already attached, so a second call adds no second filter.
    if (grid->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly) == nullptr) {
        new CopyKeyFilter(grid);
    }
}

}  // namespace quorx::widgets
