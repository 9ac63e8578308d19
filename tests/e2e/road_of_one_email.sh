#!/usr/bin/env bash
# The road of one e-mail, on a real X server with real input events: the built program
# is started from a program folder of its own, an address line is clicked, a subject
# picked, the message typed and saved with Tab, the e-mail sent and confirmed, and the
# mailto handler registered for this private desktop must receive the exact link. Then
# Ctrl+Q closes the window, which must have saved its settings and subject list.
# Usage: road_of_one_email.sh PROGRAM
set -euo pipefail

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

# A private desktop whose mailto handler records the link it is given.
home="$work/home"
mkdir -p "$home/.config" "$home/.local/share/applications" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/handler.sh" <<HANDLER
#!/bin/sh
printf '%s' "\$1" > "$work/received"
HANDLER
chmod +x "$work/handler.sh"
cat >"$home/.local/share/applications/recorder.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Recorder
Exec=$work/handler.sh %u
MimeType=x-scheme-handler/mailto;
DESKTOP
printf '[Default Applications]\nx-scheme-handler/mailto=recorder.desktop\n' >"$home/.config/mimeapps.list"

# The program folder: the program, its settings, an address list, two subjects.
folder="$work/Quorvane"
mkdir -p "$folder"
cp "$program" "$folder/quorvane"
printf '[quorvane]\r\nForm1=40:30:900:560\r\n[HAUTEUR]\r\nSIGN=98\r\n[FICHIER]\r\nEMAILS=%s\r\n' \
    "$folder/EMAILS.TXT" >"$folder/quorvane.INI"
printf 'Service Achats <achats@exemple.test>\r\nPaie Sud <paie@exemple.test>\r\n' >"$folder/EMAILS.TXT"
printf 'R\xc3\xa9union\r\nRelance\r\n' >"$folder/OBJETS.TXT"
printf 'Bonjour' >"$folder/R"$'\xc3\xa9'"union.MSGX"
printf 'Cordialement' >"$folder/R"$'\xc3\xa9'"union.SIGNX"
printf 'Madame,' >"$folder/Relance.MSGX"
printf 'Le service' >"$folder/Relance.SIGNX"

export DISPLAY=":$display"
run() {
    env -i PATH="/usr/local/bin:/usr/bin:/bin" HOME="$home" DISPLAY="$DISPLAY" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS=/usr/share XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 "$@"
}
(cd "$folder" && run QT_QPA_PLATFORM=xcb ./quorvane >"$work/app.log" 2>&1) &
pids+=($!)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane : Ombrix' | head -n 1) ||
    fail "the window did not show"
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Position: 40,30' <<<"$geometry" || fail "window not at its stored position: $geometry"
sleep 0.5

click() { # x y, inside the window
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.5
}
# Waits up to ten seconds for a command to succeed.
eventually() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}
holds() { # file text
    [ -e "$1" ] && [ "$(cat "$1")" = "$2" ]
}

click 100 66  # the first address line
click 300 72  # "Relance", second in the subject list
click 560 200 # the message editor
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 20 ' Merci.'
key Tab       # saves the message, then "Message enregistré !"
key Return
eventually holds "$folder/Relance.MSGX" 'Madame, Merci.' || fail "message not saved: $(cat "$folder/Relance.MSGX")"

click 138 528 # the send button
key Return    # accepts the confirmation
expected='mailto:achats@exemple.test?SUBJECT=Relance&BODY=Madame, Merci.&BODY=&BODY=&BODY=Le service'
eventually holds "$work/received" "$expected" || fail "received: $(cat "$work/received" 2>/dev/null)"

click 560 200 # back in the window (no window manager gives it the focus back)
key ctrl+q
closed() { ! xdotool search --onlyvisible --name '^Quorvane : Ombrix' >/dev/null 2>&1; }
eventually closed || fail "Ctrl+Q did not close the window"
grep -q '^Form1=40:30:900:560' "$folder/quorvane.INI" || fail "geometry not saved: $(cat "$folder/quorvane.INI")"
grep -q "^EMAILS=$folder/EMAILS.TXT" "$folder/quorvane.INI" || fail "address-list path not saved"
grep -q '^SIGN=98' "$folder/quorvane.INI" || fail "signature height not saved"
[ "$(od -An -tx1 "$folder/OBJETS.TXT" | tr -d ' \n')" = "52c3a9756e696f6e0d0a52656c616e63650d0a" ] ||
    fail "subject list not saved as it was"
echo "1 passed, 0 failed"
