#!/usr/bin/env bash
# Installs what is missing, builds Quorvane, installs it into the user's own folder and
# starts it from there. The folder is the one given as the argument, else ~/Quorvane.
# The program keeps its settings (quorvane.INI) and subject list (OBJETS.TXT) beside its
# program file, and the message and signature files in the folder it starts from: all of
# them live in that folder, which no build touches. A later run replaces the program file
# and nothing else.
set -euo pipefail
folder=$(realpath -m "${1:-$HOME/Quorvane}")
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the program: the tests are test.sh's, and the folder keeps whatever options it has.
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "$(nproc)" --target quorvane
mkdir -p "$folder"
# A running program file cannot be opened for writing. Replacing it under a running copy
# would make that copy lose its own name, and with it the name of its settings file.
if [ -e "$folder/quorvane" ] && ! (: >>"$folder/quorvane") 2>/dev/null; then
    echo "Quorvane is running from $folder: close it, then run this again." >&2
    exit 1
fi
# Copied beside the old program file, then renamed over it: a failed copy leaves the old
# one whole.
cp build/app/quorvane "$folder/.quorvane.new"
mv -f "$folder/.quorvane.new" "$folder/quorvane"
echo "Quorvane starts from $folder"
cd "$folder"
exec ./quorvane
