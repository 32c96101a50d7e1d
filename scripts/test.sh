#!/usr/bin/env bash
# Sets everything up, builds the debug configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset debug
cmake --build --preset debug
# As many tests at once as there are cores: more only makes the sanitized
# processes and the GL driver's threads fight over them.
ctest --preset debug -j "$(nproc)"
