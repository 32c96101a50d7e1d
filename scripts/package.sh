#!/usr/bin/env bash
# Sets up, builds the release configuration for /usr in Debian's games
# layout and makes the Debian package: build/package/splishmoor_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
cmake --preset package
cmake --build --preset package
cpack --preset deb
ls -l build/package/*.deb
