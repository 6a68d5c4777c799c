#!/usr/bin/env python3
"""Fails when a source folder includes a folder beside or above it, or when a
core file includes a Qt header beyond Qt Core.

    check_layers.py SOURCE_ROOT --qt-core-includes "DIR;DIR;..."

The Qt Core include folders come from the build (the Qt6::Core target's
include directories), so the check reads the same headers the compiler does,
on any machine.

Every include is read, in quotes and in angle brackets, from every C++ source
or header under core/, gui/ and app/. It is resolved as the compiler would:
a quoted name first beside the including file, then from the source root
(which is on the include path); a name in angle brackets from the source root.

The layers, lowest first. A folder may include its own headers and those of
folders on a lower line; folders on one line are siblings and may not include
each other.
"""
import argparse
import os
import pathlib
import posixpath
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
LAYERED_TOPS = {folder.split("/")[0] for folder in RANK}

# Headers, sources and the other suffixes C++ code is kept under (compared in
# lower case, so .C and .H count too).
CPP_SUFFIXES = {
    ".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".txx", ".tcc",
    ".c", ".cc", ".cpp", ".cxx", ".c++", ".ixx", ".cppm", ".ccm", ".cxxm", ".c++m", ".mpp",
}

include_line = re.compile(r'^[ \t]*#[ \t]*include(?:_next)?[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>)', re.M)
qt_module_folder = re.compile(r"^Qt[A-Za-z0-9]+$")
qt_class_name = re.compile(r"^Q[A-Za-z0-9]+$")


def folder_of(path):
    return posixpath.dirname(path)


def is_cpp(path):
    return path.suffix.lower() in CPP_SUFFIXES


class QtCore:
    """Qt Core's include folders as the build hands them over, and beside them
    the folders of Qt's other modules."""

    def __init__(self, folders):
        self.folders = [pathlib.Path(f) for f in folders if f]
        qt_roots = [f for f in self.folders if (f / "QtCore").is_dir()]
        if not qt_roots and not any(f.name == "QtCore" for f in self.folders):
            raise SystemExit(
                "layer check: no Qt Core header folder among the include folders given: "
                + ";".join(folders))
        self.other_modules = sorted(
            module for qt_root in qt_roots for module in qt_root.iterdir()
            if module.is_dir() and qt_module_folder.match(module.name) and module.name != "QtCore")

    def allows(self, included):
        """True for a header of Qt Core or one that is no Qt header at all."""
        parts = pathlib.PurePosixPath(included).parts
        if any(qt_module_folder.match(part) and part != "QtCore" for part in parts[:-1]):
            return False
        if any((folder / included).is_file() for folder in self.folders):
            return True
        if any((module / included).is_file() for module in self.other_modules):
            return False
        # A Qt class name that no Qt Core folder holds.
        return not qt_class_name.match(parts[-1])


def resolve(root, including, included, quoted):
    """The path of the included file relative to the root, normalised (it may
    climb out with ..), or None for a header from outside the source tree."""
    candidates = []
    if quoted:
        candidates.append(posixpath.normpath(posixpath.join(folder_of(including), included)))
    candidates.append(posixpath.normpath(included))
    for candidate in candidates:
        if not candidate.startswith("../") and (root / candidate).is_file():
            return candidate
    # Not there: a path that names a layered folder, or climbs, is still ours.
    written = posixpath.normpath(included)
    if written.split("/")[0] in LAYERED_TOPS or written.startswith("../"):
        return candidates[0] if ".." in included.split("/") else written
    return None


def check_file(root, relative, qt_core):
    folder = folder_of(relative)
    if folder not in RANK:
        return [f"{relative}: folder {folder} has no place in tools/check_layers.py"]
    faults = []
    text = (root / relative).read_text(encoding="utf-8", errors="replace")
    for quoted_name, angle_name in include_line.findall(text):
        included = quoted_name or angle_name
        shown = f'"{included}"' if quoted_name else f"<{included}>"
        target = resolve(root, relative, included, bool(quoted_name))
        if target is None:
            if folder.startswith("core/") and not qt_core.allows(included):
                faults.append(f"{relative}: core file includes {shown}, which is not Qt Core")
            continue
        target_folder = folder_of(target)
        if target_folder == folder:
            continue
        if target_folder not in RANK:
            faults.append(f"{relative}: includes {shown}, outside the layered folders")
        elif RANK[target_folder] >= RANK[folder]:
            faults.append(f"{relative}: includes {shown} from a folder that is not below {folder}")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", type=pathlib.Path)
    parser.add_argument("--qt-core-includes", required=True,
                        help="Qt Core's include folders, separated by semicolons")
    args = parser.parse_args(argv)
    root = args.root.resolve()
    qt_core = QtCore(args.qt_core_includes.split(";"))

    faults = []
    for top in sorted(LAYERED_TOPS):
        for dirpath, dirnames, filenames in os.walk(root / top):
            dirnames.sort()
            for name in sorted(filenames):
                path = pathlib.Path(dirpath) / name
                if is_cpp(path):
                    faults += check_file(root, path.relative_to(root).as_posix(), qt_core)
    for fault in faults:
        print(fault)
    print(f"layer check: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
