#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer included) and runs
# every test but the one that waits out the 30-second transfer limit.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -LE slow "$@"
