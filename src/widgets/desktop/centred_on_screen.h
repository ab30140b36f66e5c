#pragma once

class QWidget;

namespace quorx::widgets {

// Shows the top-level `window` centred on the available area of its screen
// with its frame, the part the user sees, included. Before the window
// manager has framed it, the frame is taken to be as wide as the one around
// `frameModel` (another top-level of the program, framed by the same window
// manager), and a window that changes its size while it is being shown,
// as a message box does, is placed anew for it; once the real frame is known, a
// window found off centre is moved there. Without a window manager there
// is no frame to count.
void KeepCentredOnScreen(QWidget* window, const QWidget* frameModel);

}  // namespace quorx::widgets
