#pragma once

class QWidget;

namespace quorx::widgets {

// Shows the top-level `window` centred on the available area of the screen
// that holds `owner` (or of its own screen, without one), with its frame,
// the part the user sees, included; centred anew whenever its size or that
// screen's area changes. Until the window manager has framed it and told
// the frame, the frame is taken to be as wide as the one around `owner`
// (framed by the same window manager), and once it is known the window is
// moved for as long as it takes the window manager to put the frame in the
// middle (FrameKeeper). A window larger than the area keeps its top-left
// corner, and so its title bar, on it. Without a window manager there is
// no frame to count.
void KeepCentredOnScreen(QWidget* window, const QWidget* owner);

}  // namespace quorx::widgets
