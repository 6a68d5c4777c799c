#!/usr/bin/env python3
"""Fails when a source folder includes a folder above it, or when a core file
includes a Qt header beyond Qt Core.

The layers, lowest first. A folder may include its own headers and those of
folders on a lower line; folders on one line are siblings and may not include
each other.
"""
import pathlib
import re
import sys

LAYERS = [
    ["core/support", "core/startup", "core/help"],
    ["core/players"],
    ["core/words", "core/sound"],
    ["core/game"],
    ["core/frame"],
    ["gui/common"],
    ["gui/help", "gui/words"],
    ["gui/frame"],
    ["gui/levels", "gui/shell"],
    ["app"],
]
RANK = {folder: rank for rank, line in enumerate(LAYERS) for folder in line}
QT_CORE_HEADERS = pathlib.Path("/usr/include/x86_64-linux-gnu/qt6/QtCore")

project_include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
system_include = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def folder_of(path):
    return str(pathlib.PurePosixPath(path).parent)


def qt_core_names():
    # Without the Qt headers to hand, fall back on the module prefixes.
    if QT_CORE_HEADERS.is_dir():
        return {p.name for p in QT_CORE_HEADERS.iterdir()}
    return None


def main(root):
    root = pathlib.Path(root)
    core_names = qt_core_names()
    faults = []
    for source in sorted(root.glob("**/*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        relative = source.relative_to(root).as_posix()
        folder = folder_of(relative)
        if folder not in RANK:
            if folder.split("/")[0] in ("core", "gui", "app"):
                faults.append(f"{relative}: folder {folder} has no place in tools/check_layers.py")
            continue
        text = source.read_text(encoding="utf-8")
        for included in project_include.findall(text):
            target = folder_of(included)
            if target == folder:
                continue
            if target not in RANK:
                faults.append(f"{relative}: includes {included}, outside the layered folders")
            elif RANK[target] >= RANK[folder]:
                faults.append(f"{relative}: includes {included} from a folder that is not below {folder}")
        if folder.startswith("core/"):
            for included in system_include.findall(text):
                name = included.split("/")[-1]
                module = included.split("/")[0] if "/" in included else None
                if module and module.startswith("Qt") and module != "QtCore":
                    faults.append(f"{relative}: core file includes {included}")
                elif name.startswith("Q") and core_names is not None and name not in core_names:
                    faults.append(f"{relative}: core file includes {included}, which is not Qt Core")
    for fault in faults:
        print(fault)
    print(f"layer check: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent))
