#pragma once

namespace quorx::widgets {

// Makes the controls readable by screen readers: installs
// the accessibility factory that gives string grids a table interface with
// a child per cell, check list boxes a list of checkable items, spin edits
// a spin field's value, single-line fields their whole text and plain
// top-level widgets the role of a window. Call it once the application
// object exists; later calls do nothing.
void InstallAccessibility();

}  // namespace quorx::widgets
