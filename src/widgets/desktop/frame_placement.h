#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

class QRect;
class QScreen;
class QSize;
class QWidget;

namespace quorx::widgets {

// Where a frame goes to lie wholly on `area`, moved from where it is by
// the least distance; a frame larger than the area in one direction goes
// to the area's start there (left, top), which keeps its title bar on it.
QPoint FittedOnto(const QRect& frame, const QRect& area);

// The place of a fixed-size top-level window, kept by its frame.
//
// The window goes to `home` (the place it was laid out for, as the top-left
// corner of its frame) and stays placed by its frame for the window
// manager (north-west gravity), also after a resize, so that a script that
// moves it later places the frame and not the client area.
//
// Its whole frame is kept on the available area (the screen less panels) of
// the screen that holds `home`, or of the primary screen if none does.
// Where it fits there, the window stays where it is. Where it does not,
// before it is shown, once the window manager has framed it, and each time
// it grows, it is moved by the least distance that brings the frame onto
// that area (FittedOnto). Shrinking never moves it, nor is it ever resized
// to fit. On X11 the fit is reckoned in device pixels, to the pixel.
class FramePlacement : public QObject {
public:
    // Places `window`, which is not shown yet; owned by it.
    FramePlacement(QWidget* window, QPoint home);

    // Makes the window's size fixed at `size` (client area) and keeps the
    // frame on the screen as above. At a fractional scale Qt asks for a
    // resize increment of a rounded device pixel step, by which a window
    // manager could round the fixed size off; the size itself is given as
    // the base, so every increment leaves it as it is.
    void setFixedSize(const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QScreen* homeScreen() const;
    // Brings the frame onto the home screen's area: on X11 the frame as the
    // server has it; elsewhere the frame of a client area `size` large at
    // `logicalFrame`.
    void keepOnScreen(const QSize& size, QPoint logicalFrame);
    // The frame's width as last seen: right after a resize Qt may not know
    // it for a moment and report the client area for the frame.
    void noteMargins();
    QRect frame() const;
    bool isFramed() const;
    // Moves the frame, keeping the window placed by its frame.
    void moveFrame(QPoint frame);

    QWidget* window_;
    const QPoint home_;
    // Where the frame was asked to go before the window manager framed it.
    QPoint asked_;
    QMargins margins_;
    bool awaitingFrame_ = false;
};

}  // namespace quorx::widgets
