#!/usr/bin/env bash
# Runs every fuzz program built by the fuzz preset (build/fuzz/fuzz_<name>) at once, each for the
# given number of seconds, from its seeds (fuzz/seeds.txt, fuzz/corpus/<name>/) with the dictionary
# fuzz/vellumcrest.dict. Fails on any crash, leak, hang (one input over 20 s), sanitizer report or
# a program that found nothing to run. Findings are kept as build/fuzz/artifacts/<name>-*.
#
#   bash scripts/fuzz.sh [seconds per program, default 45] [names...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
shift || true
build=build/fuzz
work="$build/fuzzing"
mkdir -p "$work" "$build/artifacts"

names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
  for bin in "$build"/fuzz_*; do [ -x "$bin" ] && names+=("${bin##*/fuzz_}"); done
fi
[ "${#names[@]}" -gt 0 ] || { echo "fuzz: no fuzz programs in $build (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 1; }

seed_globs() { sed -n "s/^$1:[[:space:]]*//p" fuzz/seeds.txt; }

pids=()
for name in "${names[@]}"; do
  grep -q "^$name:" fuzz/seeds.txt || { echo "fuzz: $name has no line in fuzz/seeds.txt" >&2; exit 1; }
  corpus="$work/corpus-$name"
  mkdir -p "$corpus"
  shopt -s nullglob
  # shellcheck disable=SC2046
  for seed in $(seed_globs "$name") fuzz/corpus/"$name"/*; do
    [ -f "$seed" ] && cp "$seed" "$corpus/seed-$(basename "$(dirname "$seed")")-$(basename "$seed")"
  done
  shopt -u nullglob
  # Leaks are checked at every input; UBSan stops at the first report, so it shows as a crash.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
      -dict=fuzz/vellumcrest.dict -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$corpus" > "$work/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -n 1)
  printf 'fuzz: %-12s %-6s %s executions\n' "$name" "$status" "${runs:-?}"
  if [ "$status" = FAILED ]; then
    grep -E "ERROR|runtime error|SUMMARY|Test unit written|timeout" "$work/$name.log" | head -n 20 || true
    echo "fuzz: full log $work/$name.log"
  fi
done
exit "$failed"
