#!/usr/bin/env python3
"""The layering check passes on the sources as they are and fails on a copy with an upward link planted:
the theme library linking the widget library and one of its files including a widget header."""
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.normpath(os.path.join(here, "..", ".."))
check = os.path.join(top, "scripts", "check_layers.py")


def run(root):
    return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


def main():
    clean = run(os.path.join(top, "src"))
    if clean.returncode != 0:
        print("the sources break the layering:\n" + clean.stderr)
        return 1
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "src")
        shutil.copytree(os.path.join(top, "src"), copy, ignore=shutil.ignore_patterns("*.tsv", "*.xrc", "*.png"))
        cmake = os.path.join(copy, "theme", "CMakeLists.txt")
        with open(cmake, encoding="utf-8") as text:
            lists = text.read()
        with open(cmake, "w", encoding="utf-8") as text:
            text.write(lists.replace("DEPS vellumo_foundation", "DEPS vellumo_widgets vellumo_foundation"))
        with open(os.path.join(copy, "theme", "Theme.cpp"), "a", encoding="utf-8") as source:
            source.write('\n#include "widgets/Button.h"\n')
        planted = run(copy)
    expected = ["theme links widgets, which stands above or beside it",
                "theme/Theme.cpp (theme) includes widgets/Button.h of widgets, which stands above it"]
    missing = [line for line in expected if line not in planted.stderr]
    if planted.returncode == 0 or missing:
        print(f"the planted upward link went unnoticed (exit {planted.returncode}):\n{planted.stderr}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
