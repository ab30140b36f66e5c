#pragma once

#include <QString>

// The family the window's texts are set in: "Arial" where that resolves to
// Arial or a face with its metrics, otherwise the program's own copy of
// Liberation Sans, so that the designed layout holds on every machine.
// Registers the embedded face on first use.
QString LayoutFontFamily();
