#!/usr/bin/env bash
# The road of one e-mail, on a real X server with real input events: the built program
# is started from a program folder of its own, an address line is clicked, a subject
# picked, the message typed and saved with Tab, the e-mail sent and confirmed, and the
# mailto handler registered for this private desktop must receive the exact link. Then
# Ctrl+Q closes the window, which must have saved its settings and subject list.
# Usage: road_of_one_email.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/x_session.sh" "$1"

# A private desktop whose mailto handler records the link it is given.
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

printf 'Bonjour' >"$reunion.MSGX"
printf 'Cordialement' >"$reunion.SIGNX"

start_program
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Position: 40,30' <<<"$geometry" || fail "window not at its stored position: $geometry"

click 100 66  # the first address line
click 300 72  # "Relance", second in the subject list
click 560 200 # the message editor
xdotool key --clearmodifiers ctrl+End
type_text ' Merci.'
key Tab       # saves the message, then "Message enregistré !"
key Return
eventually holds "$folder/Relance.MSGX" 'Madame, Merci.' || fail "message not saved: $(cat "$folder/Relance.MSGX")"

click 138 528 # the send button
key Return    # accepts the confirmation
expected='mailto:achats@exemple.test?SUBJECT=Relance&BODY=Madame, Merci.&BODY=&BODY=&BODY=Le service'
eventually holds "$work/received" "$expected" || fail "received: $(cat "$work/received" 2>/dev/null)"

click 560 200 # back in the window (no window manager gives it the focus back)
key ctrl+q
eventually closed || fail "Ctrl+Q did not close the window"
grep -q '^Form1=40:30:900:560' "$folder/quorvane.INI" || fail "geometry not saved: $(cat "$folder/quorvane.INI")"
grep -q "^EMAILS=$folder/EMAILS.TXT" "$folder/quorvane.INI" || fail "address-list path not saved"
grep -q '^SIGN=98' "$folder/quorvane.INI" || fail "signature height not saved"
holds_bytes "$folder/OBJETS.TXT" 52c3a9756e696f6e0d0a52656c616e63650d0a ||
    fail "subject list not saved as it was"
echo "1 passed, 0 failed"
