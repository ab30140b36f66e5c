#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace quorx::widgets {

// Brings the program up to date with the X server after its event loop was
// blocked: every event the server sent up to now (moves and resizes by the
// window manager, close requests, exposures) is handled, while user input
// stays queued for later. Returns the server's time of that moment, which
// is later than every input event queued so far. Returns nothing, and does
// nothing, where the program does not run on X11.
std::optional<std::uint32_t> CatchUpWithDisplayServer(QWidget* window);

}  // namespace quorx::widgets
