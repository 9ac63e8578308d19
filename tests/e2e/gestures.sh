#!/usr/bin/env bash
# Ordinary gestures in the real X window keep what the user typed and stored: Shift+Enter
# (main and keypad Enter) breaks a line with CR LF in a Windows-1252 message file; a right
# click on the signature chooser opens its menu without loading the file under the pointer
# nor taking the focus from the signature being typed; a right click on the subject list
# opens "Supprimer" for the subject already selected, without picking the one under the
# pointer; a multi-line paste into the search box keeps its first line.
# Usage: gestures.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/x_session.sh" "$1"

printf 'Bonjour \xe9t\xe9 ' >"$reunion.MSGX" # Windows-1252
printf 'Cordialement' >"$reunion.SIGNX"
printf 'Autre signature' >"$folder/Autre.SIGNX"

start_program

click 560 200 # the message editor, "Réunion" loaded
key ctrl+End
type_text 'un'
key shift+Return
type_text 'deux'
key shift+KP_Enter
type_text 'trois'
key Tab       # saves the message, then "Message enregistré !"; the signature is next
key Return
eventually holds_bytes "$reunion.MSGX" 426f6e6a6f757220e974e920756e0d0a646575780d0a74726f6973 ||
    fail "Shift+Enter did not write CR LF: $(od -An -tx1 "$reunion.MSGX")"

key ctrl+End
type_text ' tapee'
right_click 795 488 # "Relance.SIGNX" in the chooser
eventually menu_open || fail "the chooser's menu did not open"
key Escape
type_text '!'       # still in the signature editor
key Tab             # saves the signature, then "Signature enregistrée!"
key Return
eventually holds "$reunion.SIGNX" 'Cordialement tapee!' ||
    fail "the right click changed the signature: $(cat "$reunion.SIGNX")"

right_click 300 84 # "Relance" in the subject list, while "Réunion" is selected
eventually menu_open || fail "the subject list's menu did not open"
key Down Return    # "Supprimer"

click 560 200 # copy the three lines of the message
key ctrl+a ctrl+c
click 180 53  # paste them into the search box, then copy what it kept
key ctrl+v
key ctrl+a ctrl+c
click 560 200 # and paste that below the message
key ctrl+End Return ctrl+v
key Tab
key Return
eventually holds_bytes "$reunion.MSGX" 426f6e6a6f757220e974e920756e0d0a646575780d0a74726f69730d0a426f6e6a6f757220e974e920756e ||
    fail "the search box kept more than the first line: $(od -An -tx1 "$reunion.MSGX")"

click 560 300 # back in the window (no window manager gives it the focus back)
key ctrl+q
eventually closed || fail "Ctrl+Q did not close the window"
holds_bytes "$folder/OBJETS.TXT" 52656c616e63650d0a || fail "subject list: $(cat "$folder/OBJETS.TXT")"
holds "$folder/Relance.MSGX" 'Madame,' || fail "Relance.MSGX changed"
holds "$folder/Relance.SIGNX" 'Le service' || fail "Relance.SIGNX changed"
echo "1 passed, 0 failed"
