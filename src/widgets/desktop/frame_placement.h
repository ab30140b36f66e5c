#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>

class QRect;
class QScreen;
class QWidget;

namespace quorx::widgets {

class FrameKeeper;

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
// Its whole frame is kept on the available area (the screen less panels)
// of its screen: at first the screen that holds `home`, or the primary
// screen if none does; later the one it is on. Where it fits there, the
// window stays where it is. Where it does not, before it is shown, once
// the window manager has framed it, each time it grows and each time it
// comes onto another screen, it is moved by the least distance that brings
// the frame onto that area (FittedOnto), as soon as the window manager has
// told the frame and for as long as it takes the window manager to put it
// there (FrameKeeper). Shrinking never moves it, nor is it ever resized to
// fit. On X11 the fit is reckoned in device pixels, to the pixel.
//
// Its size is fixed in logical pixels: on a screen of another scale
// factor it takes the size that factor gives.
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
    // Resized to the fixed size and kept by `rule`: by Qt, then placed; or,
    // on X11, in device pixels along with the place.
    void keepResized(const QScreen* screen,
                     const std::function<QPoint(const QRect&, const QRect&)>& rule,
                     bool qtKnowsThePlace = true);
    void applySize();
    void scheduleNewScreen();
    // Back to the fixed size at the screen's factor, fitted onto it.
    void takeNewScreen();

    QWidget* window_;
    const QPoint home_;
    QSize size_;
    FrameKeeper* keeper_;
    // What the keeper was last asked to keep.
    QPointer<const QScreen> keptOn_;
    std::function<QPoint(const QRect&, const QRect&)> rule_;
    bool shown_ = false;
    bool newScreenScheduled_ = false;
    // A new screen came while the window was still on its way.
    bool newScreenDeferred_ = false;
};

}  // namespace quorx::widgets
