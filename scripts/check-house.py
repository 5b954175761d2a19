#!/usr/bin/env python3
"""Holds the house's one-of-each facilities, so a copy written beside one does not come back:
  - loggers come from LoggingConfiguration::GetLogger<T>() (engine code: Engine::Log::Get);
    no file-local wrapper returns a logger, and only engine/ and framework/Logging/ call
    Engine::Log::Get;
  - a lifetime is an ObjectRef or a CancellationTokenSource token, never a shared_ptr<bool>;
  - floats become integers through Engine::MathCs, never a static_cast of floor/ceil/trunc/round;
  - a module's DEPS and PRIVATE_DEPS are what its library files include: nothing declared that
    no library file includes, nothing public that only src/ needs, nothing included undeclared;
  - a test program's include path holds no other module's tests/ folder (shared fakes live in a
    test-support library);
  - a coroutine does not poll flags or getters every frame with a loop whose whole body is NextFrame.
Prints one "file:line: what is wrong; what to use instead" per breach and exits 1 if any.
Usage: check-house.py [ROOT]   (default: the repository this script lives in)"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
LAYERS = ("engine", "framework", "game")
CODE_DIRS = LAYERS + ("app", "tools", "bench")
SKIP_DIRS = {"build", ".git"}
DEP_KEYWORDS = ("DEPS", "PRIVATE_DEPS", "TEST_DEPS", "TEST_ENV", "FUZZ_DEPS")

breaches = []


def report(path, line, text):
    breaches.append((os.path.relpath(path, ROOT), line, text))


def walk(base, suffixes):
    for dirpath, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(dirpath, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def strip_comments(text):
    """C++ comments and string literals blanked out, keeping offsets and newlines."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c == '"' or c == "'":
            if c == '"' and i > 0 and text[i - 1] == "R":  # raw string R"x( ... )x"
                m = re.match(r'"([^(\s]{0,16})\(', text[i:])
                if m:
                    end = text.find(")" + m.group(1) + '"', i)
                    j = n if end < 0 else end + len(m.group(1)) + 2
                    for k in range(i + 1, j - 1):
                        if out[k] != "\n":
                            out[k] = " "
                    i = j
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def under(path, *folders):
    rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
    return any(rel == f or rel.startswith(f.rstrip("/") + "/") for f in folders)


# --- C++ sources ------------------------------------------------------------------------------

LOGGER_WRAPPER = re.compile(
    r"^[ \t]*(?:(?:static|inline)[ \t]+)*(?:const[ \t]+)?(?:Engine::)?Logger[ \t]*&?[ \t]*(\w+)[ \t]*\([ \t]*\)[ \t]*$"
    r"|^[ \t]*(?:(?:static|inline)[ \t]+)*auto[ \t]*&?[ \t]*(\w*[Ll]og\w*)[ \t]*\([ \t]*\)[ \t]*(?:->[^\n{;]*)?$",
    re.M)
LOG_GET = re.compile(r"\b(?:Engine::)?Log::Get\s*\(")
BOOL_FLAG = re.compile(r"\b(?:shared_ptr|make_shared)\s*<\s*(?:const\s+)?bool\s*>")
ROUNDING = r"(?:std::)?(?:floor|ceil|trunc|round|nearbyint|rint|lround|llround|lrint|llrint)[fl]?"
ROUNDING_CAST = re.compile(
    r"\bstatic_cast\s*<\s*(?:const\s+)?(?:std::)?(?:u?int\d*_t|int|long|short|char|unsigned|signed|size_t|"
    r"ptrdiff_t|intptr_t|uintptr_t)(?:\s+(?:int|long|char|short))*\s*>\s*\(\s*" + ROUNDING + r"\s*\("
    r"|\(\s*(?:std::)?(?:u?int\d*_t|int|long|short|unsigned|size_t)\s*\)\s*" + ROUNDING + r"\s*\(")
FRAME_POLL = re.compile(r"\bwhile\s*\(")
FLAG_TERM = re.compile(r"\s*!?\s*[A-Za-z_]\w*(?:\s*(?:->|\.|::)\s*[A-Za-z_]\w*(?:\(\s*\))?)*(?:\(\s*\))?\s*$")
NEXT_FRAME_BODY = re.compile(r"\s*(?:\{\s*)?co_await\s+(?:Engine::)?NextFrame\s*\([^()]*\)\s*;\s*(\})?")


def matching_paren(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def check_source(path):
    code = strip_comments(read(path))
    logging_home = under(path, "engine/log", "framework/Logging")

    if not logging_home:
        for m in LOGGER_WRAPPER.finditer(code):
            name = m.group(1) or m.group(2)
            report(path, line_of(code, m.start()),
                   f"a logging wrapper {name}() of its own; call LoggingConfiguration::GetLogger<T>() "
                   "(in engine code Engine::Log::Get) where it logs")
    if not under(path, "engine", "framework/Logging"):
        for m in LOG_GET.finditer(code):
            report(path, line_of(code, m.start()),
                   "Engine::Log::Get outside the engine; use LoggingConfiguration::GetLogger<T>() "
                   "(or GetLogger(name) for a logger that names no class)")

    for m in BOOL_FLAG.finditer(code):
        report(path, line_of(code, m.start()),
               "a shared_ptr<bool> flag; keep a lifetime with an Engine::CancellationTokenSource token or "
               "an ObjectRef, and hand a result back through a TaskCompletionSource or a callback")

    if not under(path, "engine/core/include/engine/core/MathCs.h", "engine/core/src/MathCs.cpp"):
        for m in ROUNDING_CAST.finditer(code):
            report(path, line_of(code, m.start()),
                   "a raw float-to-integer cast; use Engine::MathCs (FloorToInt, CeilToInt, TruncToInt, "
                   "RoundToInt, SaturatingCast<T>)")

    for m in FRAME_POLL.finditer(code):
        close = matching_paren(code, m.end() - 1)
        if close < 0:
            continue
        body = NEXT_FRAME_BODY.match(code, close + 1)
        terms = re.split(r"&&|\|\|", code[m.end():close])
        # Only a loop over flags and getters is a poll; a condition that does the work (an
        # animation's step) is a frame loop.
        if body and (body.group(0).lstrip().startswith("{") == (body.group(1) is not None)) and all(
                FLAG_TERM.match(t) for t in terms):
            report(path, line_of(code, m.start()),
                   "polls a condition every frame; await the completion (a Task, a TaskCompletionSource, "
                   "an event) of what changes it")


# --- CMake modules ----------------------------------------------------------------------------


def cmake_tokens(text):
    """(token, line) pairs of a CMakeLists.txt, comments dropped, quoted strings kept whole."""
    tokens = []
    for number, raw in enumerate(text.split("\n"), 1):
        for m in re.finditer(r'"(?:[^"\\]|\\.)*"|#.*|[()]|[^\s()"#]+', raw):
            t = m.group(0)
            if not t.startswith("#"):
                tokens.append((t, number))
    return tokens


class Module:
    def __init__(self, folder, layer):
        self.folder = folder
        self.layer = layer
        self.lists = os.path.join(folder, "CMakeLists.txt")
        self.target = None
        self.deps = {}  # keyword -> [(name, line)]
        self.names = []  # include names: "engine/core", "game/Units"
        inc = os.path.join(folder, "include", layer)
        if os.path.isdir(inc):
            for d in sorted(os.listdir(inc)):
                name, path = f"{layer}/{d}", os.path.join(inc, d)
                # test support nested in a module: include/game/AI/Harness/ holds nothing else
                while os.path.isdir(path) and len(os.listdir(path)) == 1 and os.path.isdir(
                        os.path.join(path, os.listdir(path)[0])):
                    name, path = f"{name}/{os.listdir(path)[0]}", os.path.join(path, os.listdir(path)[0])
                if os.path.isdir(path):
                    self.names.append(name)
        self.has_sources = os.path.isdir(os.path.join(folder, "src")) and any(walk(os.path.join(folder, "src"), (".cpp",)))

    def parse(self):
        tokens = cmake_tokens(read(self.lists))
        i = 0
        while i < len(tokens):
            if tokens[i][0] == "zelvan_module" and i + 2 < len(tokens) and tokens[i + 1][0] == "(":
                self.target = tokens[i + 2][0]
                keyword, depth, i = None, 1, i + 3
                while i < len(tokens) and depth > 0:
                    t, line = tokens[i]
                    if t == "(":
                        depth += 1
                    elif t == ")":
                        depth -= 1
                    elif t in DEP_KEYWORDS:
                        keyword = t
                    elif keyword:
                        self.deps.setdefault(keyword, []).append((t, line))
                    i += 1
                return
            i += 1


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"((?:engine|framework|game)/[A-Za-z0-9_/]+)/[^/"]+"', re.M)
NESTED_NAMES = set()  # include names of modules nested in another module's folder


def included_modules(files):
    """include name ("engine/core", "game/AI/Harness") -> first (file, line) that includes it"""
    found = {}
    for path in files:
        text = read(path)
        for m in INCLUDE.finditer(text):
            parts = m.group(1).split("/")
            name = "/".join(parts[:2])
            for k in range(len(parts), 2, -1):
                if "/".join(parts[:k]) in NESTED_NAMES:
                    name = "/".join(parts[:k])
                    break
            found.setdefault(name, (path, line_of(text, m.start())))
    return found


def find_modules():
    """Every zelvan_module of the layers, with the maps from include name and target to it."""
    modules = []
    for layer in LAYERS:
        base = os.path.join(ROOT, layer)
        if not os.path.isdir(base):
            continue
        for dirpath, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            if dirpath != base and "CMakeLists.txt" in files and (
                    os.path.isdir(os.path.join(dirpath, "include")) or os.path.isdir(os.path.join(dirpath, "src"))):
                module = Module(dirpath, layer)
                module.parse()
                if module.target:
                    modules.append(module)
                # a module's own folders hold no modules; a folder beside them may (test support)
                dirs[:] = [d for d in dirs if d not in ("include", "src", "tests", "fuzz")]
    NESTED_NAMES.update(name for m in modules for name in m.names if name.count("/") > 1)
    return modules, {name: m for m in modules for name in m.names}, {m.target: m for m in modules}


def check_modules():
    modules, by_name, by_target = find_modules()

    for module in modules:
        own = set(module.names)
        public = included_modules(walk(os.path.join(module.folder, "include"), (".h", ".hpp")))
        private = included_modules(walk(os.path.join(module.folder, "src"), (".h", ".hpp", ".cpp")))
        used_public = {by_name[n].target for n in public if n in by_name and n not in own}
        used_private = {by_name[n].target for n in private if n in by_name and n not in own}
        declared = {}
        for keyword in ("DEPS", "PRIVATE_DEPS"):
            for name, line in module.deps.get(keyword, []):
                if name in by_target and name != module.target:
                    declared[name] = (keyword, line)
                    if name not in used_public and name not in used_private:
                        report(module.lists, line,
                               f"{keyword} names {name}, which no library file of {module.target} includes; "
                               "drop it (TEST_DEPS or FUZZ_DEPS if only the tests or fuzz targets need it)")
                    elif (keyword == "DEPS" and module.has_sources and name not in used_public):
                        report(module.lists, line,
                               f"DEPS names {name}, which only src/ includes; move it to PRIVATE_DEPS")
                    elif keyword == "PRIVATE_DEPS" and name in used_public:
                        report(module.lists, line,
                               f"PRIVATE_DEPS names {name}, which a public header includes; move it to DEPS")
        for includes, used, keyword in ((public, used_public, "DEPS"), (private, used_private, None)):
            for name, (path, line) in sorted(includes.items()):
                target = by_name[name].target if name in by_name else None
                if target is None or name in own or target in declared:
                    continue
                want = keyword or ("DEPS" if not module.has_sources else "PRIVATE_DEPS")
                report(path, line,
                       f"includes {name}, which {module.target} does not declare; add {target} to {want}")
                declared[target] = (want, 0)

        # Another module's tests/ folder on the include path.
        text = read(module.lists)
        for m in re.finditer(r"(?:\$\{CMAKE_SOURCE_DIR\}|\.\.)/?((?:engine|framework|game)/[A-Za-z0-9_/]+?)/tests\b"
                             r"|\.\./([A-Za-z0-9_]+)/tests\b", text):
            folder = os.path.normpath(os.path.join(ROOT, m.group(1)) if m.group(1)
                                      else os.path.join(module.folder, "..", m.group(2)))
            if folder != os.path.normpath(module.folder):
                report(module.lists, line_of(text, m.start()),
                       f"puts the tests/ folder of {os.path.relpath(folder, ROOT)} on an include path; "
                       "move the shared fakes into a test-support library and link it")


def main():
    for top in CODE_DIRS:
        base = os.path.join(ROOT, top)
        if os.path.isdir(base):
            for path in walk(base, (".h", ".hpp", ".cpp")):
                check_source(path)
    check_modules()
    # app/, tools/ and bench/ programs may not borrow a module's tests/ folder either.
    for top in ("app", "tools", "bench"):
        base = os.path.join(ROOT, top)
        if os.path.isdir(base):
            for path in walk(base, ("CMakeLists.txt",)):
                text = read(path)
                for m in re.finditer(r"((?:engine|framework|game)/[A-Za-z0-9_/]+?)/tests\b", text):
                    report(path, line_of(text, m.start()),
                           f"puts the tests/ folder of {m.group(1)} on an include path; "
                           "move the shared fakes into a test-support library and link it")

    for path, line, text in sorted(set(breaches)):
        print(f"{path}:{line}: {text}")
    if breaches:
        print(f"check-house: {len(set(breaches))} breach(es)", file=sys.stderr)
        return 1
    print("check-house: the house rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
