#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "window/u_quorx.h"

class QWidget;

namespace quorx::widgets {
class StringGrid;
}

// Drives a fresh window the way a user does: real mouse, key and wheel
// events on the real controls, and reads back what the user sees.
class WindowDriver {
public:
    // A new window with a point as decimal separator, shown offscreen.
    explicit WindowDriver(const QString& decimalSeparator = QStringLiteral("."));
    ~WindowDriver();

    Tform1& form() { return *form_; }

    // The centre of a grid cell, in the grid's coordinates.
    static QPoint cellCentre(const quorx::widgets::StringGrid* grid, int column, int row);

    // Press and release the left button on a grid cell.
    static void clickCell(quorx::widgets::StringGrid* grid, int column, int row);
    // Press, release, double-click press, release, as the system sends a double click.
    static void doubleClickCell(quorx::widgets::StringGrid* grid, int column, int row);
    // Wheel notches over a widget: positive away from the user, negative toward.
    static void wheel(QWidget* widget, int notches);
    static void click(QWidget* widget);

    // Clicks the matrix cell that shows n.
    void clickNumber(int n);
    // Clicks "Start" with the given draw count typed into the field first.
    void start(const QString& drawCount);

    // The six cells of a one-row grid, empty texts included.
    static QStringList rowTexts(const quorx::widgets::StringGrid* grid);

    // What the window shows right now.
    QImage grab();
    // The fill colour of the matrix cell showing n, sampled away from its digits.
    QColor matrixColour(int n);
    // The fill colour of every matrix cell, indexed by its number (index 0
    // unused), from one picture of the matrix.
    std::array<QColor, 50> matrixColours();

private:
    std::unique_ptr<Tform1> form_;
};

// The fill colour of every number of the window's matrix, as
// WindowDriver::matrixColours() gives it.
std::array<QColor, 50> MatrixColours(const Tform1& form);
