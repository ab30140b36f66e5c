#pragma once

#include <QFont>

class QWidget;

namespace quorx::widgets {
class CheckListBox;
class StringGrid;
}  // namespace quorx::widgets

namespace quorx::test {

// The face the widget tests set their controls in: Liberation Sans, the
// machine's twin of the window's Arial, `pixels` high.
QFont TestFont(int pixels, bool bold = false);

// The window's silver behind `widget`'s texts, as the window gives its
// fields and its list.
void SetSilverBase(QWidget& widget);

// A grid of three columns 30 pixels wide and two rows and a list of three
// items ("eins", "zwei", "drei"), side by side in `window`: what the tests
// of the controls' offers beyond their looks (tooltips, copying, screen
// readers) work on.
struct GridAndList {
    widgets::StringGrid* grid;
    widgets::CheckListBox* list;
};
GridAndList AddGridAndList(QWidget* window);

}  // namespace quorx::test
