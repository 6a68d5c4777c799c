#!/usr/bin/env python3
"""Fails when an object built from core/, gui/ or app/ read a header from a
folder beside or above its source's, or when a core object read a header that
is neither Qt Core's nor the standard library's.

    check_layers.py SOURCE_ROOT BUILD_FOLDER --qt-core-includes "DIR;DIR;..." [--ninja NINJA]

It judges what the compiler really read, not what the include lines say: the
dependency list the compiler wrote for each object and Ninja keeps
(`ninja -t deps`). An include behind a macro, a line continuation or a comment
before the directive counts; a commented-out one does not; a file of any
ending that is included is judged like any header. Run it after a build: it
fails, rather than passes, when the build folder holds no dependency data for
an object, or when an object is older than a file it read.

The rules, for every header an object read:
- a file of the source tree must lie in the source's own folder or in a folder
  on a lower line of LAYERS;
- a core object may read besides only Qt Core's headers (the Qt Core include
  folders come from the build: the Qt6::Core target's include directories) and
  the standard library's: the files the compiler reads, with the same flags,
  for every standard C++ header and the C library's ISO C and POSIX headers
  (STANDARD_HEADERS);
- files the build generated (moc output, resources) may be read by anyone. A
  source the build generated belongs to the target it is linked into: it is
  judged as a file of the highest folder among that target's own sources.

Headers are judged on their own too, so that a header no source of its folder
includes (a core header only the screens include) still keeps its folder's
rules: the build compiles every header of the layered folders alone, from a
source of its own, HEADER_COMPILES/<the header's path in the tree>.cpp in the
build folder, with the flags of the header's library (CMakeLists.txt,
quizzora_compile_headers_alone). Such an object is judged as if it were a
source in the header's folder. The check fails, rather than passes, when a
header of the tree has no such object or when its object did not read it.

A fault names the source, the header and, where the compiler can tell, the
files it was included through. Where one foreign header pulls in others, only
the first is reported.

The layers, lowest first. A folder may read its own headers and those of
folders on a lower line; folders on one line are siblings and may not read
each other's.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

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

# What the standard library is: every standard C++ header (those this
# compiler lacks are passed over), and the C library's ISO C and POSIX headers.
STANDARD_HEADERS = """
    algorithm any array atomic barrier bit bitset cassert ccomplex cctype cerrno
    cfenv cfloat charconv chrono cinttypes ciso646 climits clocale cmath codecvt
    compare complex concepts condition_variable coroutine csetjmp csignal
    cstdalign cstdarg cstdbool cstddef cstdint cstdio cstdlib cstring ctgmath
    ctime cuchar cwchar cwctype deque exception expected filesystem format
    forward_list fstream functional future initializer_list iomanip ios iosfwd
    iostream istream iterator latch limits list locale map memory
    memory_resource mutex new numbers numeric optional ostream queue random
    ranges ratio regex scoped_allocator semaphore set shared_mutex
    source_location span sstream stack stdexcept stop_token streambuf string
    string_view strstream syncstream system_error thread tuple type_traits
    typeindex typeinfo unordered_map unordered_set utility valarray variant
    vector version

    assert.h complex.h ctype.h errno.h fenv.h float.h inttypes.h iso646.h
    limits.h locale.h math.h setjmp.h signal.h stdalign.h stdarg.h stdbool.h
    stddef.h stdint.h stdio.h stdlib.h string.h tgmath.h time.h uchar.h wchar.h
    wctype.h

    aio.h arpa/inet.h cpio.h dirent.h dlfcn.h fcntl.h fmtmsg.h fnmatch.h ftw.h
    glob.h grp.h iconv.h langinfo.h libgen.h monetary.h mqueue.h net/if.h
    netdb.h netinet/in.h netinet/tcp.h nl_types.h poll.h pthread.h pwd.h
    regex.h sched.h search.h semaphore.h spawn.h strings.h sys/ipc.h
    sys/mman.h sys/msg.h sys/resource.h sys/select.h sys/sem.h sys/shm.h
    sys/socket.h sys/stat.h sys/statvfs.h sys/time.h sys/times.h sys/types.h
    sys/uio.h sys/un.h sys/utsname.h sys/wait.h syslog.h tar.h termios.h
    unistd.h utime.h utmpx.h wordexp.h
""".split()

# Headers that refuse to be read unless the compiler is asked for their feature.
HEADER_CONDITIONS = {"coroutine": "defined(__cpp_impl_coroutine)"}

# Where the build folder holds the sources that compile one header each, and
# the endings of the headers it compiles so.
HEADER_COMPILES = "header_compiles"
HEADER_ENDINGS = (".h", ".hh", ".hpp", ".hxx")

# Object files, as the build names them.
OBJECT_SUFFIXES = (".o", ".obj")
# Compiler options that name an output, with the word that follows them.
OUTPUT_OPTIONS = ("-o", "-MF", "-MT", "-MQ")
OUTPUT_FLAGS = ("-c", "-E", "-M", "-MM", "-MD", "-MMD", "-MP", "-H")
TOOL_TIMEOUT_SECONDS = 300


class CannotJudge(Exception):
    """The build folder does not let the check judge the tree."""


def run_tool(command, folder, what):
    try:
        done = subprocess.run(command, cwd=folder, capture_output=True, text=True,
                              timeout=TOOL_TIMEOUT_SECONDS)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise CannotJudge(f"{what} could not be run: {error}") from error
    return done


def ninja_tool(ninja, build, *arguments):
    done = run_tool([ninja, "-C", build, "-t", *arguments], build, f"{ninja} -t {arguments[0]}")
    if done.returncode != 0:
        raise CannotJudge(f"`ninja -t {arguments[0]}` failed in {build} (configure and build with Ninja first): "
                          + done.stderr.strip())
    return done.stdout


def under(path, folder):
    return path == folder or path.startswith(folder + os.sep)


class Tree:
    """Tells a file of the source tree from one the build generated and from one
    outside both, and names files the way the report shows them."""

    def __init__(self, root, build):
        self.root = os.path.realpath(root)
        self.build = os.path.realpath(build)
        self._real = {}

    def real(self, path):
        if path not in self._real:
            self._real[path] = os.path.realpath(path)
        return self._real[path]

    def generated(self, path):
        return under(self.real(path), self.build)

    def project_file(self, path):
        """The path relative to the source root, or None for a file outside it
        or in the build folder."""
        real = self.real(path)
        if self.generated(path) or not under(real, self.root):
            return None
        return os.path.relpath(real, self.root).replace(os.sep, "/")

    def compiled_header(self, source):
        """The header a source of HEADER_COMPILES compiles, as a path relative
        to the source root; None for any other source."""
        compiles = os.path.join(self.build, HEADER_COMPILES)
        real = self.real(source)
        if not (under(real, compiles) and real.endswith(".cpp")):
            return None
        return os.path.relpath(real[:-len(".cpp")], compiles).replace(os.sep, "/")

    def headers(self, tops):
        """Every header of the given top folders, relative to the source root."""
        found = []
        for top in tops:
            for folder, _, files in os.walk(os.path.join(self.root, top)):
                found += [os.path.relpath(os.path.join(folder, f), self.root).replace(os.sep, "/")
                          for f in files if f.endswith(HEADER_ENDINGS)]
        return sorted(found)

    def shown(self, path):
        relative = self.project_file(path)
        if relative is not None:
            return relative
        real = self.real(path)
        return os.path.relpath(real, self.root) if under(real, self.root) else real


class QtCore:
    """Qt Core's include folders as the build hands them over. Only folders of
    Qt Core count: Qt's top folder (the one holding QtCore/) holds every other
    module too, and the list may carry folders of what Qt Core depends on."""

    def __init__(self, folders):
        folders = [os.path.realpath(f) for f in folders if f]
        self.folders = [os.path.join(f, "QtCore") for f in folders if os.path.isdir(os.path.join(f, "QtCore"))]
        self.folders += [f for f in folders if "QtCore" in f.split(os.sep)]
        if not self.folders:
            raise CannotJudge("no Qt Core header folder among the include folders given: " + ";".join(folders))

    def holds(self, real_path):
        return any(under(real_path, folder) for folder in self.folders)


def shell_words(entry):
    """The object's compile command as words, without what names its outputs
    and without its source, which the caller puts back."""
    words = shlex.split(entry["command"])
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    kept, skip_next = [], False
    for word in words:
        if skip_next:
            skip_next = False
        elif word in OUTPUT_OPTIONS:
            skip_next = True
        elif word in OUTPUT_FLAGS or any(word.startswith(o) and len(word) > len(o) for o in OUTPUT_OPTIONS):
            pass
        elif os.path.normpath(os.path.join(entry["directory"], word)) == source:
            pass
        else:
            kept.append(word)
    return kept


def depfile_paths(text, folder):
    """The prerequisites of a Make rule as the compiler writes it."""
    text = text.replace("\\\n", " ")
    words = [w.replace("\\ ", " ") for w in re.split(r"(?<!\\)\s+", text) if w]
    while words and not words[0].endswith(":"):
        words.pop(0)
    return [os.path.normpath(os.path.join(folder, w)) for w in words[1:]]


def standard_library(entry, tree):
    """The files the compiler reads for the standard headers, with the flags of
    a core object."""
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "standard_headers.cpp")
        depfile = os.path.join(scratch, "standard_headers.d")
        with open(probe, "w", encoding="utf-8") as out:
            for header in STANDARD_HEADERS:
                condition = HEADER_CONDITIONS.get(header, "1")
                out.write(f"#if __has_include(<{header}>) && {condition}\n#include <{header}>\n#endif\n")
        done = run_tool(shell_words(entry) + ["-w", "-M", "-MF", depfile, probe], entry["directory"],
                   "the standard library probe")
        if done.returncode != 0:
            raise CannotJudge("the compiler could not read the standard headers with a core object's flags:\n"
                              + done.stderr.strip())
        with open(depfile, encoding="utf-8") as rule:
            return {tree.real(p) for p in depfile_paths(rule.read(), entry["directory"]) if p != probe}


def include_chains(entry, tree):
    """For each header the object read, the files it came in through, from the
    source down; None when the compiler cannot tell."""
    done = run_tool(shell_words(entry) + ["-E", "-H", "-o", os.devnull, entry["file"]], entry["directory"],
               "the include tree of " + entry["file"])
    if done.returncode != 0:
        return None
    chains, stack = {}, []
    for line in done.stderr.splitlines():
        match = re.match(r"^(\.+) (.+)$", line)
        if not match:
            continue
        depth = len(match.group(1))
        header = tree.real(os.path.normpath(os.path.join(entry["directory"], match.group(2))))
        del stack[depth - 1:]
        stack.append(header)
        chains.setdefault(header, list(stack[:-1]))
    return chains


def parse_deps(text, build):
    deps, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            output = line.split(": #deps", 1)[0]
            current = deps.setdefault(output, [])
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def parse_outputs(text):
    """What each object is linked into, from `ninja -t query`."""
    outputs, current, in_outputs = {}, None, False
    for line in text.splitlines():
        word = line.strip()
        if line and not line[0].isspace():
            current, in_outputs = outputs.setdefault(line.rstrip(":"), []), False
        elif word.startswith("input:") or word.endswith(":"):
            in_outputs = word == "outputs:"
        elif in_outputs and word:
            current.append(word)
    return outputs


class Object:
    """An object of the build, and the file of the tree it is judged as: its
    source, or for a header compiled alone, that header."""

    def __init__(self, entry, tree):
        self.entry = entry
        self.output = entry["output"]
        self.source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        self.header = tree.compiled_header(self.source)
        if self.header is not None:
            self.judged_as = os.path.join(tree.root, self.header)
            self.shown_source = self.header
            self.generated = False
            self.folder = posix_folder(self.header)
        else:
            self.judged_as = self.source
            self.shown_source = tree.shown(self.source)
            self.generated = tree.generated(self.source)
            relative = tree.project_file(self.source)
            self.folder = posix_folder(relative) if relative else None


def posix_folder(relative):
    return relative.rsplit("/", 1)[0] if "/" in relative else ""


def layered(folder):
    return folder is not None and folder.split("/")[0] in LAYERED_TOPS


class Check:
    def __init__(self, root, build, qt_core, ninja):
        self.tree = Tree(root, build)
        self.build = self.tree.build
        self.qt_core = qt_core
        self.ninja = ninja
        self._mtimes = {}

    def mtime(self, path):
        if path not in self._mtimes:
            try:
                self._mtimes[path] = os.stat(path).st_mtime_ns
            except OSError:
                self._mtimes[path] = None
        return self._mtimes[path]

    def objects(self):
        entries = json.loads(ninja_tool(self.ninja, self.build, "compdb"))
        objects = [Object(e, self.tree) for e in entries
                   if e.get("command") and e.get("output", "").endswith(OBJECT_SUFFIXES)]
        return [o for o in objects if o.generated or layered(o.folder)]

    def place_generated(self, objects):
        """Gives each generated object the folder of its target: the highest
        folder among the layered sources linked into the same place."""
        generated = [o for o in objects if o.generated]
        if not generated:
            return
        outputs = parse_outputs(ninja_tool(self.ninja, self.build, "query", *[o.output for o in objects]))
        folders_of = {}
        for o in objects:
            if not o.generated and o.folder in RANK:
                for linked_into in outputs.get(o.output, []):
                    folders_of.setdefault(linked_into, []).append(o.folder)
        for o in generated:
            folders = [f for place in outputs.get(o.output, []) for f in folders_of.get(place, [])]
            o.folder = max(folders, key=RANK.get) if folders else None

    def uncompiled_headers(self, objects):
        compiled = {o.header for o in objects if o.header is not None}
        return [h for h in self.tree.headers(sorted(LAYERED_TOPS)) if h not in compiled]

    def unjudgeable(self, objects, deps):
        """Objects the dependency data cannot vouch for."""
        problems = []
        for o in objects:
            read = deps.get(o.output)
            built = self.mtime(os.path.join(self.build, o.output))
            if not read:
                problems.append(f"{o.shown_source}: no dependency data for its object {o.output}")
            elif built is None:
                problems.append(f"{o.shown_source}: its object {o.output} is missing")
            elif o.header is not None and self.tree.real(o.judged_as) not in {self.tree.real(p) for p in read}:
                problems.append(f"{o.shown_source}: its own object {o.output} did not read it")
            else:
                gone = next((p for p in read if self.mtime(p) is None), None)
                newer = next((p for p in read if (self.mtime(p) or 0) > built), None)
                if gone:
                    problems.append(f"{o.shown_source}: {self.tree.shown(gone)}, which it read, is gone")
                elif newer:
                    problems.append(f"{o.shown_source}: its object is older than {self.tree.shown(newer)}")
        return problems

    def reason(self, o, header, std):
        """Why the object may not read the header, or None when it may."""
        real = self.tree.real(header)
        if self.tree.generated(header):
            return None
        relative = self.tree.project_file(header)
        if relative is None:
            if o.folder.startswith("core/") and not (self.qt_core.holds(real) or real in std):
                return "which is neither Qt Core nor the standard library"
            return None
        folder = posix_folder(relative)
        if folder == o.folder:
            return None
        if folder not in RANK:
            if layered(folder):
                return f"whose folder {folder} has no place in tools/check_layers.py"
            return "outside the layered folders"
        if RANK[folder] >= RANK[o.folder]:
            return f"from a folder that is not below {o.folder}"
        return None

    def judge(self, o, read, std):
        if o.folder not in RANK:
            return [f"{o.shown_source}: folder {o.folder} has no place in tools/check_layers.py"]
        own_source = self.tree.real(o.judged_as)
        faulty = {}
        for header in read:
            real = self.tree.real(header)
            if real != own_source and real not in faulty:
                reason = self.reason(o, header, std)
                if reason:
                    faulty[real] = reason
        if not faulty:
            return []
        chains = include_chains(o.entry, self.tree) or {}
        faults = []
        for header, reason in faulty.items():
            chain = [step for step in chains.get(header) or [] if step != own_source]
            if any(step in faulty for step in chain):
                continue  # reported as the header that brought it in
            via = [self.tree.shown(step) for step in chain]
            through = f" via {' > '.join(via)}" if via else ""
            faults.append(f"{o.shown_source}: reads {self.tree.shown(header)}{through}, {reason}")
        return faults

    def run(self):
        objects = self.objects()
        if not any(not o.generated for o in objects):
            raise CannotJudge(f"no object built from {', '.join(sorted(LAYERED_TOPS))} in {self.build}; build first")
        self.place_generated(objects)
        objects = [o for o in objects if o.folder is not None]
        uncompiled = self.uncompiled_headers(objects)
        if uncompiled:
            raise CannotJudge("the build does not compile every header on its own; list each among the sources "
                              "in its folder's CMakeLists.txt:\n"
                              + "\n".join(f"{header}: not compiled on its own" for header in uncompiled))
        deps = parse_deps(ninja_tool(self.ninja, self.build, "deps"), self.build)
        problems = self.unjudgeable(objects, deps)
        if problems:
            shown = problems[:10] + ([f"... and {len(problems) - 10} more"] if len(problems) > 10 else [])
            raise CannotJudge("the build's dependency data cannot be trusted; build first:\n" + "\n".join(shown))
        core_objects = [o for o in objects if o.folder.startswith("core/")]
        std = standard_library(core_objects[0].entry, self.tree) if core_objects else set()
        faults = []
        for o in sorted(objects, key=lambda o: o.shown_source):
            faults += self.judge(o, deps[o.output], std)
        return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the source tree")
    parser.add_argument("build", help="a build folder of that tree, built with Ninja")
    parser.add_argument("--qt-core-includes", required=True,
                        help="Qt Core's include folders, separated by semicolons")
    parser.add_argument("--ninja", default="ninja", help="the Ninja that built the folder")
    args = parser.parse_args(argv)
    try:
        faults = Check(args.root, args.build, QtCore(args.qt_core_includes.split(";")), args.ninja).run()
    except CannotJudge as problem:
        print(f"layer check: {problem}")
        return 2
    for fault in faults:
        print(fault)
    print(f"layer check: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
