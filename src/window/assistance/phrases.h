#pragma once

#include <QString>

class Tform1;

// What the window says to screen readers about the tip and the draw, read
// from what its rows and boxes show right now. German, like the window.

// "Tipp: 3, 17, 25", or "Tipp leer".
QString TipPhrase(const Tform1& form);

// "Start bereit" while "Start" can be pressed, else "Start gesperrt".
QString StartPhrase(const Tform1& form);

// The shown single draw: its hit text, the six numbers and the
// supplementary number ("2 Treffer + Zz., gezogen 3, 5, 17, 22, 31, 40,
// Zusatzzahl 34"), or "Keine Einzelziehung" while the draw row is empty.
QString DrawPhrase(const Tform1& form);
