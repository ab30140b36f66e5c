#pragma once

#include <QString>
#include <QStringList>

class Tform1;

// What the window says to screen readers about the tip and the draw, read
// from what its rows and boxes show right now. German, like the window.

// "Tipp: 3, 17, 25", or "Tipp leer".
QString TipPhrase(const Tform1& form);

// "Start bereit" while "Start" can be pressed, else "Start gesperrt".
QString StartPhrase(const Tform1& form);

// What the draw-count field holds while empty: "leer, zählt als 1", its
// minimum, which a Start reads from a text that is no number.
QString EmptyCountPhrase(const Tform1& form);

// How full the tip is and whether "Start" can be pressed: "5 von 6, Start
// gesperrt".
QString TipFillPhrase(const Tform1& form);

// The shown single draw: its hit text, the six numbers and the
// supplementary number ("2 Treffer + Zz., gezogen 3, 5, 17, 22, 31, 40,
// Zusatzzahl 34"), or "Keine Einzelziehung" while the draw row is empty.
QString DrawPhrase(const Tform1& form);

// The shown single draw without its six numbers, for where they were just
// read one by one: "2 Treffer + Zz., Zusatzzahl 34", or "Keine
// Einzelziehung".
QString DrawOutcomePhrase(const Tform1& form);

// What the result table holds: "Ergebnis der letzten Serie mit 1000
// Ziehungen", with ", zurzeit nicht zu sehen" while the compact window cuts
// it off, or "Noch keine Serie".
QString SeriesPhrase(const Tform1& form);

// Texts joined by ". ", the empty ones left out: the parts of what a
// control says, in order.
QString Sentences(const QStringList& parts);
