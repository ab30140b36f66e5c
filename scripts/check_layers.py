#!/usr/bin/env python3
"""Holds src/ to its layers: every quoted include of a source file points at
its own layer or one the layer is built on, no two files include each other
round a cycle, and only the desktop room's build file names xcb. Prints each
offence and exits 1 on any; changes nothing."""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"

# Each layer and what it may include besides itself; the longest matching
# folder decides a file's layer.
ALLOWED = {
    "logic": set(),
    "engine": {"logic"},
    "widgets/paint": set(),
    "widgets/controls": {"widgets/paint"},
    "widgets/access": {"widgets/paint", "widgets/controls"},
    "widgets/desktop": set(),
    "window": {"logic", "engine", "widgets/paint", "widgets/controls", "widgets/access",
               "widgets/desktop"},
    "program": {"window", "widgets/access", "widgets/desktop"},
    "resources": set(),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path: str) -> str:
    matches = [layer for layer in ALLOWED if path == layer or path.startswith(layer + "/")]
    return max(matches, key=len) if matches else ""


def main() -> int:
    files = {p.relative_to(SRC).as_posix(): p for p in SRC.rglob("*")
             if p.suffix in (".h", ".cpp")}
    offences = []
    graph = {}
    for name, path in sorted(files.items()):
        own = layer_of(name)
        graph[name] = []
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target.endswith(".moc") or target not in files:
                continue
            graph[name].append(target)
            other = layer_of(target)
            if other != own and other not in ALLOWED.get(own, set()):
                offences.append(f"{name}: includes {target}, of {other or 'no layer'}, "
                                f"which {own or 'no layer'} is not built on")
    # Depth-first search for a cycle of includes.
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                cycle = trail[trail.index(nxt):] + [nxt]
                offences.append("include cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])

    desktop = SRC / "widgets" / "desktop" / "CMakeLists.txt"
    root = SRC.parent
    for build_file in sorted([*root.glob("CMakeLists.txt"), *root.glob("cmake/**/*.cmake"),
                              *SRC.rglob("CMakeLists.txt"), *(root / "tests").rglob("CMakeLists.txt"),
                              *(root / "bench").rglob("CMakeLists.txt")]):
        if build_file != desktop and re.search(r"\bxcb\b|XCB", build_file.read_text()):
            offences.append(f"{build_file.relative_to(root)}: names xcb, which only "
                            f"{desktop.relative_to(root)} may link")

    for offence in offences:
        print(offence, file=sys.stderr)
    if not offences:
        print(f"layers: {len(files)} files of src/ keep to their layers, no include cycle")
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
