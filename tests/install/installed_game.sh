#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves that prefix elsewhere and plays robot scripts
# (the shell's walkthrough, a packaged level) on the installed game, headless, where neither
# the build folder nor the sources can be seen, each ending with a snapshot; then a program
# without its files must say where it looked. The snapshots are kept in SNAPSHOTS for a look.
#   installed_game.sh BUILD_DIR SOURCE_DIR SNAPSHOTS SCRIPT EXPECTED_OUTPUT [SCRIPT EXPECTED]...
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") snapshots=$3
shift 3
scripts=() expected=()
while [ $# -ge 2 ]; do
    scripts+=("$1") expected+=("$2")
    shift 2
done
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

fail() {
    echo "installed game: $*" >&2
    exit 1
}
inside() { [[ "$1/" == "$2/"* ]]; }
[ ${#scripts[@]} -gt 0 ] && [ $# -eq 0 ] || fail "give scripts and their expected output in pairs"

work=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/qe-install-XXXXXX")")
trap 'rm -rf "$work"' EXIT
if inside "$work" "$source" || inside "$work" "$build"; then
    fail "the temporary folder $work must lie outside the sources and the build"
fi

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
# The program must not depend on where it was installed.
mv "$work/prefix" "$work/game"
game=$work/game files=$work/game/share/quorvel-escape

# What is installed: the game and two makers' tools, its files, a menu entry and an icon.
for f in bin/quorvel bin/clipview bin/make-package share/quorvel-escape/settings.json \
    share/applications/quorvel-escape.desktop \
    share/icons/hicolor/scalable/apps/quorvel-escape.svg; do
    [ -f "$game/$f" ] || fail "$f is not installed"
done
programs=$(cd "$game/bin" && ls | sort | tr '\n' ' ')
[ "$programs" = "clipview make-package quorvel " ] || fail "bin/ holds $programs"
for library in "$source"/assets/*/library.json; do
    package=$(basename "$(dirname "$library")")
    [ -f "$files/$package/library.json" ] || fail "the files of $package are not installed"
done
for level in "$build"/packages/Game*.qpk; do
    [ -e "$level" ] || continue
    [ -f "$files/packages/$(basename "$level")" ] || fail "$(basename "$level") is not installed"
done
notes=$(find "$game" -name '*.md' | head -1)
[ -z "$notes" ] || fail "makers' notes are installed: $notes"

# The hosts point at a closed port of this machine: the test reaches no other machine. The
# installed settings are changed in place, so the game reads them without --settings.
sed -E -i 's#"(timeHost|cloudHost)": "[^"]*"#"\1": "http://127.0.0.1:9/"#' "$files/settings.json"
for k in "${!scripts[@]}"; do
    cp "${scripts[$k]}" "$work/script-$k.txt"
    mkdir "$work/run-$k"
done
cat >"$work/play.sh" <<PLAY
set -eu
# Hide the sources and the build folder (the build may lie inside the sources).
mount -t tmpfs none "$source"
if [ -d "$build" ]; then mount -t tmpfs none "$build"; fi
[ ! -e "$build/CMakeCache.txt" ] || { echo "the build folder is still visible" >&2; exit 1; }
for k in ${!scripts[*]}; do
    cd "$work/run-\$k"
    "$game/bin/quorvel" --headless --data-dir "$work/data-\$k" --script "$work/script-\$k.txt" \
        --snapshot "$work/run-\$k/installed-end.png" >"$work/output-\$k.txt"
done
PLAY
if unshare --mount true 2>/dev/null; then
    hide=(unshare --mount)
elif unshare --user --map-root-user --mount true 2>/dev/null; then
    hide=(unshare --user --map-root-user --mount)
else
    # Without mount namespaces the moved copy still runs, only the build stays in sight.
    echo "installed game: cannot hide the build folder here; running the moved copy beside it"
    sed -i '/mount -t tmpfs/d; /still visible/d' "$work/play.sh"
    hide=()
fi
"${hide[@]}" bash "$work/play.sh" 2>"$work/errors.txt" ||
    fail "the installed game failed: $(cat "$work/errors.txt")"
rm -rf "$snapshots"
mkdir -p "$snapshots"
for k in "${!scripts[@]}"; do
    name=$(basename "${scripts[$k]}" .txt)
    diff -u "${expected[$k]}" "$work/output-$k.txt" >&2 || fail "$name printed something else"
    [ -f "$work/run-$k/installed-end.png" ] || fail "$name wrote no snapshot"
    for png in "$work/run-$k"/*.png; do
        [ "$(head -c 4 "$png" | tail -c 3)" = "PNG" ] || fail "$(basename "$png") is not a PNG"
        cp "$png" "$snapshots/$name-$(basename "$png")"
    done
done

# The program alone, without its files: one message naming the folder it tried.
mkdir -p "$work/alone/bin"
ln "$game/bin/quorvel" "$work/alone/bin/quorvel" 2>/dev/null ||
    cp "$game/bin/quorvel" "$work/alone/bin/quorvel"
status=0
"$work/alone/bin/quorvel" --headless --snapshot "$work/alone.png" >/dev/null \
    2>"$work/alone.txt" || status=$?
want="quorvel: cannot find the game's files (shell/library.json) in $work/alone/share/quorvel-escape"
[ "$status" = 1 ] || fail "without its files the game exited with $status"
[ "$(cat "$work/alone.txt")" = "$want" ] || fail "without its files: $(cat "$work/alone.txt")"
echo "installed game: ${#scripts[@]} scripts ran on the installed copy; snapshots in $snapshots"
