#!/usr/bin/env bash
# Sets everything up, builds the release configuration and starts the game.
# Extra arguments go to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/hosts/desktop/splishmoor "$@"
