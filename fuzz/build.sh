#!/usr/bin/env bash
# Builds the fuzz harnesses as libFuzzer programs in build-fuzz/ (needs clang)
# and runs them by hand; ./dev test only replays the seed corpora.
# A run starts from fuzz/corpus/NAME and keeps what it finds in build-fuzz/corpus/NAME;
# a crash is written to build-fuzz/crashes/NAME/. Once mended, add the crashing input
# to fuzz/corpus/NAME so that the tests replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
harnesses=(reader earlier binder paste settings roundtrip)

usage() {
  cat <<USAGE
usage: fuzz/build.sh all                     build every harness
       fuzz/build.sh run NAME [SECONDS]      build, then fuzz one harness (default 600 s)
harnesses: ${harnesses[*]}
KRV_FUZZ_WORKERS (default 1) runs that many processes side by side;
KRV_FUZZ_BUILD_JOBS (default 6) sets the build's parallel jobs.
USAGE
}

known() { local h; for h in "${harnesses[@]}"; do [ "$h" = "$1" ] && return 0; done; return 1; }

case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  all) targets=("${harnesses[@]}") ;;
  run)
    if [ -z "${2:-}" ] || ! known "$2"; then usage >&2; exit 2; fi
    targets=("$2") ;;
  *) usage >&2; exit 2 ;;
esac

cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKRV_FUZZ=ON -DKRV_TESTS=OFF >/dev/null
cmake --build "$out" -j "${KRV_FUZZ_BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}"

if [ "$1" = run ]; then
  name=$2
  workers=${KRV_FUZZ_WORKERS:-1}
  mkdir -p "$out/corpus/$name" "$out/crashes/$name"
  cd "$out"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  "./fuzz/fuzz_$name" -max_total_time="${3:-600}" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    "${parallel[@]}" -print_final_stats=1 -artifact_prefix="crashes/$name/" "corpus/$name" "../fuzz/corpus/$name"
fi
