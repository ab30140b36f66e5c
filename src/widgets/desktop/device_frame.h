#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QScreen;
class QWidget;

namespace quorx::widgets {

// A top-level window's frame and its screen in device pixels, as the X
// server has them. Qt's logical pixels round a window manager's frame and
// a screen's size each by up to half a logical pixel, which at a scale
// factor other than one puts a frame fitted to the screen's edge a device
// pixel off it or short of it. Each returns nothing where the program does
// not run on X11.

// A window as the X server has it, in root window coordinates.
struct DeviceFrame {
    QRect client;
    // The window manager's frame around the client area; none without one.
    QMargins extents;

    QRect frame() const { return client.marginsAdded(extents); }
};

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& window);

// The available area of `screen`: the screen, whose origin Qt keeps in
// device pixels and whose far edges stay within the root window, less the
// panels the window manager's work area leaves out.
std::optional<QRect> DeviceAvailableArea(const QScreen& screen);

// Asks the window manager to put the frame's top-left corner on `frame`,
// for a window placed by its frame (north-west gravity).
void MoveDeviceFrame(const QWidget& window, QPoint frame);

}  // namespace quorx::widgets
