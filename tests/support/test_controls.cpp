/*
 * Builds shared fixtures for widget tests: a fixed test font, a silver base palette, and a small
 * grid and check list parented to a given window.
 */
#include "support/test_controls.h"

#include <QPalette>
#include <QWidget>

#include "support/colours.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/string_grid.h"

namespace quorx::test {

QFont TestFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetSilverBase(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, kSilver);
    widget.setPalette(palette);
}

GridAndList AddGridAndList(QWidget* window) {
    // Both controls take window as parent, so Qt deletes them with it.
    auto* grid = new widgets::StringGrid(3, 2, window);
    for (int column = 0; column < 3; ++column) {
        grid->setColumnWidth(column, 30);
    }
    // The geometry allows 31 pixels a column and 25 a row plus 4 more: 3 * 31 + 4 = 97 wide, 2 *
    // 25 + 4 = 54 high.
    grid->setGeometry(0, 0, 3 * 31 + 4, 2 * 25 + 4);
    auto* list = new widgets::CheckListBox(window);
    list->setGeometry(0, 100, 200, 22);
    for (const char* item : {"eins", "zwei", "drei"}) {
        list->addItem(QString::fromUtf8(item));
    }
    return {grid, list};
}

}  // namespace quorx::test
