#!/usr/bin/env bash
# Refuses every #include that goes up or sideways against the layers of docs/architecture.md.
#
# A folder of the table may include its own headers and those of every folder its "may use"
# cell names, and of the folders those use in turn; a cell names only rows above it. Qt, libzip
# and libjpeg are not passed on: a folder includes their headers only when its own cell names
# them (Qt Widgets brings Qt Gui, Qt Gui and Qt Test bring Qt Core). A folder of tests/ or
# benchmarks/ may use what its programs link in its CMakeLists.txt, the fixtures of the tests of
# those libraries and, for a linked library, what that library's own cell names.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_headers=$(pkg-config --variable=includedir Qt6Core)
if [ ! -d "$qt_headers/QtCore" ]; then
    echo "check-includes: the Qt 6 headers are not where pkg-config says ($qt_headers)." >&2
    exit 1
fi

# What the test and benchmark programs of each folder link, one "link <folder> <library>" a line.
links() {
    local file folder
    for file in tests/*/CMakeLists.txt benchmarks/CMakeLists.txt; do
        folder=${file%/CMakeLists.txt}
        tr '\n' ' ' <"$file" | grep -oE '(target_link_libraries|set)\([^)]*\)' |
            grep -oE '(stowhold_[a-z_]+|Qt6::[A-Za-z]+|PkgConfig::LIBZIP|JPEG::JPEG)' |
            sed "s|^|link $folder |"
    done
}

{
    sed -n '/^## Layers/,/^## /p' docs/architecture.md | grep '^| `' | sed 's/^/row /'
    links
    for module in QtCore QtGui QtWidgets QtTest; do
        ls "$qt_headers/$module" | sed "s|^|qt $module |"
    done
    git grep -n -E '^[[:space:]]*#[[:space:]]*include' -- '*.cpp' '*.h' | sed 's/^/include /'
} | awk '
function trim(s) { gsub(/^[ \t`]+|[ \t`]+$/, "", s); return s }
function fail(msg) { print msg > "/dev/stderr"; failed = 1 }
function external(name) {
    return name == "Qt Core" || name == "Qt Gui" || name == "Qt Widgets" || name == "Qt Test" ||
           name == "libzip" || name == "libjpeg"
}
# The folders and libraries <folder> may include, following the project folders it uses.
function allow(folder, target, item, n, i, parts) {
    if ((folder SUBSEP target) in allowed) return
    allowed[folder, target] = 1
    if (external(target)) {
        if (target == "Qt Widgets") allow(folder, "Qt Gui")
        if (target == "Qt Gui" || target == "Qt Test") allow(folder, "Qt Core")
        return
    }
    n = split(uses[target], parts, SUBSEP)
    for (i = 1; i <= n; i++)
        if (parts[i] != "" && (target == folder || !external(parts[i]))) allow(folder, parts[i])
}
function library_folder(library) {
    if (library == "stowhold_test_support" || library == "stowhold_test_main") return "tests/support"
    if (library == "stowhold_fuzz_entries") return "tests/fuzz"
    if (library == "Qt6::Core") return "Qt Core"
    if (library == "Qt6::Gui") return "Qt Gui"
    if (library == "Qt6::Widgets") return "Qt Widgets"
    if (library == "Qt6::Test") return "Qt Test"
    if (library == "PkgConfig::LIBZIP") return "libzip"
    if (library == "JPEG::JPEG") return "libjpeg"
    sub(/^stowhold_/, "", library)
    return library == "" ? "main.cpp" : library
}
function folder_of(path, parts) {
    split(path, parts, "/")
    if (parts[1] == "tests") return "tests/" parts[2]
    return parts[1]
}
$1 == "row" {
    n = split(substr($0, 5), cells, "|")
    folder = trim(cells[2]); sub(/\/$/, "", folder)
    if (folder == "tests") next
    rows[folder] = 1; order[++count] = folder
    m = split(cells[5], items, ",")
    for (i = 1; i <= m; i++) {
        item = trim(items[i])
        if (item == "all of the above") {
            for (j = 1; j < count; j++) uses[folder] = uses[folder] SUBSEP order[j]
            continue
        }
        if (!external(item) && !(item in rows))
            fail("docs/architecture.md: the row of " folder " uses " item ", which is no row above it")
        uses[folder] = uses[folder] SUBSEP item
    }
    next
}
$1 == "link" {
    target = library_folder($3)
    if (target == $2) next
    if (!($2 in linked)) linked[$2] = "tests/support"
    linked[$2] = linked[$2] SUBSEP target
    next
}
$1 == "qt" {
    module = $2 == "QtCore" ? "Qt Core" : $2 == "QtGui" ? "Qt Gui" : $2 == "QtWidgets" ? "Qt Widgets" : "Qt Test"
    qt[$3] = module; qt[$2 "/" $3] = module
    next
}
# Each test and benchmark folder uses what it links, the tests of that, and what that itself names.
function allow_linked(folder, n, i, parts, lib, more, k, extra) {
    rows[folder] = 1
    uses[folder] = linked[folder]
    allow(folder, folder)
    n = split(linked[folder], parts, SUBSEP)
    for (i = 1; i <= n; i++) {
        lib = parts[i]
        if (lib == "" || external(lib)) continue
        more = split(uses[lib], extra, SUBSEP)
        for (k = 1; k <= more; k++) if (external(extra[k])) allow(folder, extra[k])
    }
    for (target in rows) if (((folder SUBSEP target) in allowed) && !external(target))
        if (("tests/" target) in linked || ("tests/" target) in rows) allowed[folder, "tests/" target] = 1
    allowed[folder, "tests/support"] = 1
}
$1 == "include" {
    if (!prepared) {
        for (f in linked) if (f != "tests/support") pending[f] = 1
        if ("tests/support" in linked) allow_linked("tests/support")
        for (f in pending) allow_linked(f)
        for (i = 1; i <= count; i++) allow(order[i], order[i])
        prepared = 1
    }
    line = substr($0, 9)
    split(line, at, ":")
    file = at[1]; number = at[2]
    text = line; sub(/^[^:]*:[^:]*:/, "", text)
    header = text; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", header)
    quoted = substr(header, 1, 1) == "\""
    header = substr(header, 2); sub(/[">].*$/, "", header)
    from = folder_of(file)
    if (!(from in rows)) { fail(file ": its folder " from " has no row in docs/architecture.md"); next }
    if (header in qt) target = qt[header]
    else if (header == "zip.h") target = "libzip"
    else if (header == "jpeglib.h" || header == "jerror.h") target = "libjpeg"
    else if (quoted) target = folder_of(header)
    else next
    if (!((from SUBSEP target) in allowed))
        fail(file ":" number ": includes " header ", but " from " may not use " target \
             " (docs/architecture.md, Layers)")
}
END { exit failed }
'
