#pragma once

#include <QString>

class QWidget;

namespace quorx::widgets {

// Says a short text to screen readers without moving the keyboard focus:
// what a command did when nothing the user is on changes its own words
// (a new tip after a button press, the end of a run). Each window has one
// notification, invisible on screen, that shows the newest text; where no
// screen reader listens, nothing happens. Reading it interrupts what the
// screen reader is saying, so announce once per command, with all of it.
void Announce(QWidget* window, const QString& text);

// The newest text announced for the window, empty before the first.
QString LastAnnouncement(const QWidget* window);

}  // namespace quorx::widgets
