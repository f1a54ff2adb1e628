#!/usr/bin/env bash
# Installs the built program into a temporary prefix and starts the installed copy once, as a
# user who may not write its directory, on a virtual display with a window manager: the first
# start shows its message (the screenshot shows where it says the settings are kept), the three
# locations are entered, the information editor finds the list files beside the program
# without a message, and the end saves sx.ini in the user's configuration directory, none
# beside the program. Screenshots of each step are left in the directory given second.
set -uo pipefail

if [ "${1:-}" = "--on-display" ]; then
    work="$2"
    shots="$3"
    failures=0
    fail() {
        echo "FAILED: $*"
        failures=$((failures + 1))
    }
    ok() { echo "ok: $*"; }
    program=""
    # Waits up to a minute for a condition given as a command, while the program runs.
    wait_until() {
        local tries=600
        until "$@" >/dev/null 2>&1; do
            tries=$((tries - 1))
            [ "$tries" -gt 0 ] || return 1
            [ -z "$program" ] || kill -0 "$program" 2>/dev/null || return 1
            sleep 0.1
        done
    }
    visible_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sort; }
    # The one visible window of this name that was not in the list given second.
    new_window() {
        comm -13 <(printf '%s\n' $2 | sort) <(visible_named "$1") | head -n 1
    }
    wait_for_new_window() { # name, windows known before; prints the new window's id
        local name="$1" known="$2" id="" tries=600
        while [ -z "$id" ] && [ "$tries" -gt 0 ] && kill -0 "$program" 2>/dev/null; do
            id=$(new_window "$name" "$known")
            [ -n "$id" ] || sleep 0.1
            tries=$((tries - 1))
        done
        [ -n "$id" ] && echo "$id"
    }
    active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
    shoot() { xwd -root -silent | convert xwd:- "$shots/$1.png" 2>/dev/null; }
    program_running() { kill -0 "$program" 2>/dev/null; }

    openbox >/dev/null 2>&1 &
    wm=$!
    wait_until xprop -root _NET_SUPPORTING_WM_CHECK || fail "the window manager did not start"
    wait_until bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

    QT_QPA_PLATFORM=xcb "$work/prefix/bin/stowhold" >"$work/home/program.out" 2>&1 &
    program=$!

    message=$(wait_for_new_window "Stowhold Manager" "")
    if [ -z "$message" ]; then
        fail "no first-run message appeared"
    else
        wait_until active_is "$message"
        shoot 1-first-run-message
        xdotool key Return
    fi

    locations=$(wait_for_new_window "Stowhold Manager Locations" "")
    if [ -z "$locations" ]; then
        fail "the Locations dialog did not appear"
    else
        wait_until active_is "$locations"
        places="Z:${work//\//\\}\\places"
        xdotool type --delay 5 "$places\\stage"
        xdotool key Tab
        xdotool type --delay 5 "$places\\stowhold"
        xdotool key Tab
        xdotool type --delay 5 "$places\\fs2002"
        shoot 2-locations
        xdotool key Return
    fi

    wait_until bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Stowhold Manager Locations\$')\" ]"
    wait_until bash -c "xdotool search --onlyvisible --name '^Stowhold Manager\$'"
    main=$(visible_named "Stowhold Manager" | head -n 1)
    if [ -z "$main" ]; then
        fail "the main window did not appear"
    else
        wait_until active_is "$main"
        shoot 3-main-window
        xdotool key alt+d i
        info=$(wait_for_new_window "FS2002 Information" "")
        other=$(new_window "Stowhold Manager" "$main")
        if [ -n "$info" ] && [ -z "$other" ]; then
            wait_until active_is "$info"
            ok "the information editor found the list files"
            shoot 4-information
            # A loaded machine can drop a key sent before the window takes input: send it again.
            for attempt in 1 2 3 4 5; do
                timeout 10 xdotool windowactivate --sync "$info" key Escape 2>/dev/null
                wait_until bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^FS2002 Information\$')\" ]" && break
            done
        else
            shoot 4-information-failed
            fail "the information editor did not open without a message"
        fi
        for attempt in 1 2 3 4 5; do
            timeout 10 xdotool windowactivate --sync "$main" key alt+F4 2>/dev/null
            tries=300
            while program_running && [ "$tries" -gt 0 ]; do
                sleep 0.1
                tries=$((tries - 1))
            done
            program_running || break
        done
    fi
    program_running && { fail "the program did not end"; kill "$program"; }
    kill "$wm" 2>/dev/null
    echo "--- the program's output:"
    cat "$work/home/program.out"
    exit "$failures"
fi

build="$1"
shots="${2:-$build/installed-first-start}"
mkdir -p "$shots"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.out" 2>&1 ||
    { cat "$work/install.out"; fail "cmake --install"; exit 1; }
for file in lib/stowhold-manager/stowhold lib/stowhold-manager/sxdoc.htm \
    lib/stowhold-manager/ATC_Types.txt lib/stowhold-manager/ATC_Models.txt \
    lib/stowhold-manager/ATC_Airlines.txt bin/stowhold \
    share/applications/stowhold-manager.desktop \
    share/icons/hicolor/48x48/apps/stowhold-manager.png \
    share/icons/hicolor/256x256/apps/stowhold-manager.png; do
    [ -e "$work/prefix/$file" ] || fail "not installed: $file"
done
grep -qx "Exec=stowhold" "$work/prefix/share/applications/stowhold-manager.desktop" ||
    fail "the desktop file does not start stowhold"
chmod -R a-w "$work/prefix"

# The three locations: an empty Staging, a collection with one aircraft, and a simulator.
mkdir -p "$work/home" "$work/places/stage" "$work/places/fs2002/aircraft" \
    "$work/places/stowhold/Jets/Test Jet"
printf '[fltsim.0]\r\ntitle=Test Jet\r\n\r\n[General]\r\natc_type=Test\r\n' \
    >"$work/places/stowhold/Jets/Test Jet/aircraft.cfg"
: >"$work/places/fs2002/fs2002.exe"

# Root may write any directory: the program then runs as an unprivileged user.
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$work/home" "$work/places" "$shots"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# A window that never takes the keyboard ends the run with a failure, not a hung test. Its
# display numbers start apart from the renderer tests', which may start at the same moment.
"${run_as[@]}" env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 \
    timeout 300 xvfb-run -a -n 140 -s "-screen 0 1280x1024x24" "$0" --on-display "$work" "$shots" ||
    failures=$((failures + $?))

settings="$work/home/.config/stowhold-manager/sx.ini"
if grep -q 'ALTSTAGINGDIR0=.*places\\stage' "$settings" 2>/dev/null; then
    echo "ok: sx.ini is kept in the user's configuration directory"
else
    fail "no sx.ini with the locations in $settings"
fi
[ ! -e "$work/prefix/lib/stowhold-manager/sx.ini" ] || fail "sx.ini beside the installed program"
exit "$failures"
