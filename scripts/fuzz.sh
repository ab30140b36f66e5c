#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each one
# for a bounded time on a copy of its seed corpus, so that the inputs a run
# adds stay out of the work tree. Fails if any target finds a crash, a
# sanitizer report or a difference from its model; the input that caused it
# is kept under build/fuzz/artifacts/.
#
#   QUORX_FUZZ_SECONDS  run time of each target in seconds (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${QUORX_FUZZ_SECONDS:-30}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "QUORX_FUZZ_SECONDS must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi

targets=(fuzz_decimal_int fuzz_mark_matrix fuzz_percent_text fuzz_progress_sum)

# Only the fuzz targets and the libraries they test: the program and its
# window are built and tested by the other presets.
cmake --preset fuzz
cmake --build --preset fuzz --parallel 2 --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"

# A UBSan report ends the process (the code is built without recovery);
# the stack makes it readable.
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

summary=()
failed=0
failures=0
for target in "${targets[@]}"; do
  corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  log="$work/$target.log"
  touch "$work/$target.start"
  echo "== $target: ${seconds} s"
  status=0
  "build/fuzz/fuzz/$target" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    >"$log" 2>&1 || status=$?

  # A run that fails early may print none of these.
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  coverage="$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' "$log" | tail -n 1)"
  line="$target: ${runs:-?} runs, ${rate:-?} exec/s, coverage ${coverage:-?} (limit ${seconds} s)"
  if [ "$status" -eq 0 ] && grep -q '^Done ' "$log"; then
    summary+=("$line: ok")
  else
    failed=1
    failures=$((failures + 1))
    summary+=("$line: FAILED (exit $status)")
    # The report: libFuzzer's own lines and the sanitizer's, not the
    # progress lines before them.
    grep -v -E '^#[0-9]+' "$log" | tail -n 60 >&2
    find "$artifacts" -name "$target-*" -newer "$work/$target.start" \
      -printf 'input kept as %p\n' >&2
  fi
done

echo
printf '%s\n' "${summary[@]}"
echo "fuzz: $(( ${#targets[@]} - failures )) passed, $failures failed"
exit "$failed"
