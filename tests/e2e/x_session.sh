# Shared by the end-to-end scripts, which source it with the built program as argument:
# a work folder removed at exit, a private X server on a free display, a private home, a
# program folder of its own from which the program starts under the xcb platform, and the
# gestures the scripts make with xdotool.
program=$(readlink -f "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}

# A free display number, and an X server on it for this test only.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"

home="$work/home"
mkdir -p "$home/.config" "$home/.local/share/applications" "$work/runtime"
chmod 700 "$work/runtime"
run() {
    env -i PATH="/usr/local/bin:/usr/bin:/bin" HOME="$home" DISPLAY="$DISPLAY" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS=/usr/share XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 "$@"
}

# The program folder: its settings, an address list of two lines, two subjects (Réunion
# and Relance) and Relance's files; each script writes Réunion's files ($reunion plus
# the extension).
folder="$work/Quorvane"
mkdir -p "$folder"
printf '[quorvane]\r\nForm1=40:30:900:560\r\n[HAUTEUR]\r\nSIGN=98\r\n[FICHIER]\r\nEMAILS=%s\r\n' \
    "$folder/EMAILS.TXT" >"$folder/quorvane.INI"
printf 'Service Achats <achats@exemple.test>\r\nPaie Sud <paie@exemple.test>\r\n' >"$folder/EMAILS.TXT"
printf 'R\xc3\xa9union\r\nRelance\r\n' >"$folder/OBJETS.TXT"
reunion="$folder/R"$'\xc3\xa9'"union"
printf 'Madame,' >"$folder/Relance.MSGX"
printf 'Le service' >"$folder/Relance.SIGNX"

# Starts the program from its folder (copied there first) and waits for its window.
start_program() {
    cp "$program" "$folder/quorvane"
    (cd "$folder" && run QT_QPA_PLATFORM=xcb ./quorvane >"$work/app.log" 2>&1) &
    pids+=($!)
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane : Ombrix' | head -n 1) ||
        fail "the window did not show"
    sleep 0.5
}

click() { # x y, inside the window
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
right_click() { # x y, inside the window
    xdotool mousemove --window "$window" "$1" "$2" click 3
    sleep 0.5
}
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.5
}
type_text() {
    xdotool type --delay 20 "$1"
}
# Waits up to ten seconds for a command to succeed.
eventually() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}
holds() { # file text
    [ -e "$1" ] && [ "$(cat "$1")" = "$2" ]
}
holds_bytes() { # file hex
    [ -e "$1" ] && [ "$(od -An -tx1 "$1" | tr -d ' \n')" = "$2" ]
}
# A popup menu is a window of the program's own besides the main one.
menu_open() {
    [ "$(xdotool search --onlyvisible --classname '^quorvane$' | wc -l)" -ge 2 ]
}
closed() {
    ! xdotool search --onlyvisible --name '^Quorvane : Ombrix' >/dev/null 2>&1
}
