#!/usr/bin/env python3
"""Fails when a library links, or includes a header of, a library that stands above it.

The libraries under src/ stand in the tiers below, lowest first; each may use only libraries of lower
tiers. A new library gets its tier here: the check fails for a library it does not know.
Usage: check_layers.py [SOURCE_ROOT]   (default: the src/ folder beside this script's folder)
"""
import os
import re
import sys

TIERS = [
    ["foundation"],
    ["host"],
    ["resources", "color"],
    ["theme"],
    ["formats", "color_scheme"],
    ["preview"],
    ["clips", "s60"],
    ["widgets"],
    ["skinned", "color_ui", "preview_gui", "editor_preview", "net", "s60_gui", "phone"],
    ["color_scheme_ui", "online"],
    ["online_ui"],
    ["app"],
    ["editors"],
]
TIER = {name: rank for rank, names in enumerate(TIERS) for name in names}

LIBRARY = re.compile(r"vellumo_library\(\s*(\w+)(.*?)\)\s*$", re.S | re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def find_libraries(root):
    """The libraries as {name: (folder, [library names it links])}."""
    libraries = {}
    for folder, _, files in os.walk(root):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as cmake:
            text = re.sub(r"#.*", "", cmake.read())
        for match in LIBRARY.finditer(text):
            words = match.group(2).split()
            deps = []
            for word in words:
                if word in ("PRIVATE_DEPS", "EXTRA_SOURCES"):
                    continue
                if word.startswith("vellumo_"):
                    deps.append(word[len("vellumo_"):])
            libraries[match.group(1)] = (folder, deps)
    return libraries


def own_sources(folder):
    """The sources of the folder and its sub-folders, leaving out sub-folders built on their own (another
    library, the program)."""
    for current, subfolders, files in os.walk(folder):
        subfolders[:] = [s for s in subfolders if not os.path.exists(os.path.join(current, s, "CMakeLists.txt"))]
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.join(current, name)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src"))
    libraries = find_libraries(root)
    folders = {folder: name for name, (folder, _) in libraries.items()}
    faults = []

    def owner(include):
        path = os.path.join(root, include)
        best = None
        for folder in folders:
            if path.startswith(folder + os.sep) and (best is None or len(folder) > len(best)):
                best = folder
        return folders.get(best)

    for name, (folder, deps) in sorted(libraries.items()):
        if name not in TIER:
            faults.append(f"{name}: not in the tiers of scripts/check_layers.py")
            continue
        for dep in deps:
            if dep in LIBRARIES_WITHOUT_TIER:
                continue
            if dep not in TIER:
                faults.append(f"{name} links {dep}, which is not in the tiers of scripts/check_layers.py")
            elif TIER[dep] >= TIER[name]:
                faults.append(f"{name} links {dep}, which stands above or beside it")
        for source in own_sources(folder):
            with open(source, encoding="utf-8", errors="replace") as text:
                for include in INCLUDE.findall(text.read()):
                    used = owner(include)
                    if used and used != name and used in TIER and TIER[used] >= TIER[name]:
                        relative = os.path.relpath(source, root)
                        faults.append(f"{relative} ({name}) includes {include} of {used}, which stands above it")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


# Libraries outside src/ (the players' interfaces under platform/) stand below everything.
LIBRARIES_WITHOUT_TIER = {"flashlite_api", "svgplayer", "posix"}

if __name__ == "__main__":
    sys.exit(main())
