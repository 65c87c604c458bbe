#!/usr/bin/env bash
# Installs everything, builds with warnings as errors and runs every test through ctest:
# once in a normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
# Cache hits across clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs="$(nproc)"

scripts/build.sh test
ctest --preset test -j"$jobs"

# The runtime's hook on __tls_get_addr records bogus dynamic TLS ranges for libraries that Qt loads
# and unloads, and the leak check then crashes at exit scanning them; without the hook that memory
# is still scanned, as ordinary heap reachable from the thread.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/build.sh asan
ctest --preset asan -j"$jobs"
echo "All tests passed."
