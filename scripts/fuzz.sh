#!/usr/bin/env bash
# Fuzzes one reader by hand: fuzz.sh TARGET SECONDS [libFuzzer options...]
# Builds the libFuzzer program fuzz_TARGET with clang in build-fuzz and runs it with one job for
# SECONDS on a copy of fuzz/corpus/TARGET in a scratch folder: the inputs it finds and its
# findings (crash-*, timeout-*, oom-*, leak-*) stay there, never in the repository. A finding
# worth keeping is copied into fuzz/corpus/TARGET by hand, after the reader has been mended.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
targets=$(ls fuzz/corpus)
if [ $# -lt 2 ] || [ ! -d "fuzz/corpus/${1}" ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  echo "targets:" $targets >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2

scripts/install-deps.sh fuzz
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
scripts/build.sh fuzz -- --target "fuzz_${target}"

scratch="${NORVAN_FUZZ_SCRATCH:-$(mktemp -d "${TMPDIR:-/tmp}/norvan-fuzz-${target}.XXXXXX")}"
mkdir -p "$scratch/corpus" "$scratch/findings"
cp -r "fuzz/corpus/${target}/." "$scratch/corpus/"
export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The files a target writes for each input go to memory where it can: the export's fsync would
# otherwise set the pace.
files="$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/norvan-fuzz.XXXXXX")"
trap 'rm -rf "$files"' EXIT
echo "Fuzzing ${target} for ${seconds} s in ${scratch}"
status=0
(cd "$scratch" && TMPDIR="$files" "$root/build-fuzz/fuzz/fuzz_${target}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=findings/ "$@" corpus) || status=$?
echo "New inputs: $scratch/corpus"
echo "Findings:   $scratch/findings ($(ls "$scratch/findings" | wc -l))"
exit "$status"
