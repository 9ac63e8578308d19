#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and starts it. The program keeps its settings
# file and subject list beside the program file, and the message and signature files in
# the folder it starts from: it starts from its own folder, build/app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DBUILD_TESTING=OFF
cd build/app
exec ./quorvane
