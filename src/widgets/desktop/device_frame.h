#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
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
    // Whether the frame is the window manager's last word. A window
    // manager that publishes frame extents may frame a window, map it and
    // send its first configure notice before it publishes them: until it
    // has, the frame seen around the window is not yet to be trusted.
    // Without a window manager the client area is the whole window.
    bool known = true;

    QRect frame() const { return client.marginsAdded(extents); }
};

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& window);

// The screen that holds the window in the X server's terms, where Qt has
// yet to hear of it: the one its client area's centre lies on, as Qt
// reckons it once it has. Nothing where none does or off X11.
const QScreen* DeviceScreenOf(const DeviceFrame& frame);

// The available area of `screen`: the screen, whose origin Qt keeps in
// device pixels and whose far edges stay within the root window, less the
// panels the window manager's work area leaves out.
std::optional<QRect> DeviceAvailableArea(const QScreen& screen);

// A logical point on `screen` as the X server's device pixel: Qt keeps a
// screen's origin in device pixels and scales from there.
std::optional<QPoint> DevicePoint(const QScreen& screen, QPoint logical);

// Has the window placed by its frame (north-west gravity) from now on,
// also by a script that moves it: Qt asks for static gravity, the client
// area placed, once it has resized the window, and asks for it anew with
// each change of its size hints (its size bounds, its screen's factor).
void PlaceByFrame(const QWidget& window);

// PlaceByFrame() after each change of the window's size hints, for as long
// as `window` lives, whenever `settled` says that no request of the
// window's is under way: changed between two requests, the gravity could
// come too late for the second one.
void KeepPlacedByFrame(QWidget* window, std::function<bool()> settled);

// Asks the window manager to put the top-left corner of `frame`, the
// window's frame as it stands, on `target`.
void MoveDeviceFrame(const QWidget& window, const DeviceFrame& frame, QPoint target);

// Asks the window manager, in one request, to make the client area of
// `window` `size` large (device pixels) and fixed at that, with the top-left
// corner of its frame, as it stands, on `target`. Qt would resize a window
// from its logical pixels and ask for its place along with it, by the
// client area and at a scale factor other than one a pixel off; here the
// window is neither put anywhere on the way nor left a pixel off. Qt learns
// the new size from the X server as it learns of any resize.
void ResizeDeviceFrame(const QWidget& window, const DeviceFrame& frame, QPoint target, QSize size);

}  // namespace quorx::widgets
