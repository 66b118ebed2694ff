#!/usr/bin/env bash
# Builds the data file reader's libFuzzer target (not part of the default
# build): build-fuzz/fuzz_reader. Needs clang with libFuzzer.
#   fuzz/build.sh                 build
#   fuzz/build.sh run [SECONDS]   build, make a seed corpus, fuzz (default 180 s)
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out"
sources=$(find src -name '*.cpp' -not -path 'src/qt/*' -not -name main.cpp | sort)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc -Itests $sources tests/support/fake_host.cpp fuzz/fuzz_reader.cpp \
  $(pkg-config --cflags --libs libsodium) -o "$out/fuzz_reader"
echo "built $out/fuzz_reader"
if [ "${1:-}" = run ]; then
  corpus="$out/corpus"
  mkdir -p "$corpus" "$out/crashes"
  KRV_FUZZ_SEEDS="$corpus" "$out/fuzz_reader" || true
  "$out/fuzz_reader" -max_total_time="${2:-180}" -max_len=65536 -timeout=10 \
    -artifact_prefix="$out/crashes/" "$corpus"
fi
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc $sources fuzz/fuzz_earlier.cpp $(pkg-config --cflags --libs libsodium) -o "$out/fuzz_earlier" && echo "built $out/fuzz_earlier"
